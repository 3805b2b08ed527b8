"""Every sound source of the game: its files' name, its loudness and a recipe for each of its takes."""
import bug_sounds as bugs
import interface_sounds as interface
import movement_sounds as movement
import radio_lines as radio
import weapon_sounds as weapons

# (LUFS of the loudest moment, peak dBFS). The mixer only sums, so these leave room for several at once.
CLICK = -31, -13
NOTICE = -24, -12
MOVE = -25, -13
CALL = -22, -11
VOICE = -21, -11
WEAPON = -20, -10
BLAST = -19, -9.5
SHELLING = -20, -11  # an orbital strike lands nine of these
LOGO = -15, -4

SOURCES = {
    "soundIntro": ("logo", LOGO, [interface.logo]),
    "soundClick": ("click", CLICK, [interface.click]),
    "notAvailableSound": ("refusal", NOTICE, [interface.refusal]),
    "radarDetectionSound": ("radar", NOTICE, [interface.radar]),
    "restockAmmoSound": ("restock", NOTICE, [interface.restock]),
    "refuelSound": ("refuel", NOTICE, [interface.refuel]),
    "outAmmoSound": ("dry_fire", NOTICE, [interface.dry_fire]),
    "mineSetSound": ("lay_mine", NOTICE, [interface.lay_mine]),
    "mineExplosionSound": ("mine", BLAST, [weapons.mine]),
    "smokescreenSound": ("smoke", NOTICE, [interface.smoke]),
    "plaguedSound": ("plague", NOTICE, [bugs.plague]),

    "SmallArmsFireSound1": ("rifle", WEAPON, [weapons.rifle]),
    "BazookaFireSound": ("bazooka", WEAPON, [weapons.bazooka]),
    "AA_Infantry_FireSound": ("shoulder_missile", WEAPON, [weapons.shoulder_missile]),
    "Mech_FiringSound": ("rotary_cannon", WEAPON, [weapons.rotary_cannon]),
    "APC_FiringSound": ("machine_gun", WEAPON, [weapons.machine_gun]),
    "MLRS_FiringSound": ("rocket_salvo", WEAPON, [weapons.rocket_salvo]),
    "MLRS_ExplosionsSound": ("barrage", BLAST, [weapons.barrage(count=5, interval=0.14, size=0.75)]),
    "Bomber_ExplosionsSound": ("bombs", BLAST, [weapons.barrage(count=3, interval=0.22, size=1.4)]),
    "AttackPlane_FiringSound": ("strafing_run", WEAPON, [weapons.strafing_run]),
    "AttackPlane_ExplosionsSound": ("strafing_hits", BLAST, [weapons.barrage(count=8, interval=0.06, size=0.35)]),
    "Chopper_FiringSound": ("rocket_pods", WEAPON, [weapons.rocket_pods]),
    "Chopper_ExplosionsSound": ("rocket_hits", BLAST, [weapons.barrage(count=4, interval=0.1, size=0.5)]),
    "CruiseMissileLaunchSound": ("cruise_missile", WEAPON, [weapons.cruise_missile]),
    "CruiseGunsSound": ("naval_guns", BLAST, [weapons.naval_guns]),
    "AircraftExplosionSound": ("air_burst", BLAST, [weapons.air_burst]),
    "Tank_FiringSound": ("cannon", BLAST, [weapons.cannon]),
    "AAV_FiringSound": ("air_defence_missiles", WEAPON, [weapons.air_defence_missiles]),
    "ExplosionsSounds": ("wreck", BLAST, [weapons.wreck] * 3),
    "ExplosionsGenericSounds": ("explosion", SHELLING, [weapons.explosion] * 5),
    "Tank_ExplosionSounds": ("shell_hit", BLAST, [weapons.shell_hit] * 3),
    "guidedMissileSound": ("missile_flight", MOVE, [weapons.missile_flight]),

    "infantryMovingNormalSounds": ("boots", MOVE, [movement.boots] * 4),
    "infantryMovingForestNormalSounds": ("boots_in_brush", MOVE, [movement.boots_in_brush] * 3),
    "mech_moveSounds": ("mech", MOVE, [movement.mech] * 3),
    "apc_moveSounds": ("carrier", MOVE, [movement.carrier] * 3),
    "tank_moveSounds": ("tank", MOVE, [movement.tank] * 3),
    "jetFighter_moveSounds": ("fighter", MOVE, [movement.fighter] * 3),
    "bomber_moveSounds": ("bomber", MOVE, [movement.bomber] * 3),
    "attackPlane_moveSounds": ("attack_plane", MOVE, [movement.attack_plane] * 3),
    "attackChopper_moveSounds": ("gunship", MOVE, [movement.gunship] * 3),
    "airTransport_moveSounds": ("air_transport", MOVE, [movement.air_transport] * 3),
    "shipMoveSounds": ("ship", MOVE, [movement.ship] * 3),
    "hovercraftMoveSounds": ("hovercraft", MOVE, [movement.hovercraft] * 3),

    "bug_select_infantrySounds": ("skitter_call", CALL, [bugs.skitter_call] * 4),
    "bug_select_otherBugsSounds": ("beast_call", CALL, [bugs.beast_call] * 4),
    "bug_select_flySounds": ("stinger_call", CALL, [bugs.stinger_call]),
    "bug_select_artillerySounds": ("lobber_call", CALL, [bugs.lobber_call]),
    "bug_movingSopunds": ("scuttle", MOVE, [bugs.scuttle] * 5),
    "bug_attack_infantrySounds": ("skitter_attack", WEAPON, [bugs.skitter_attack] * 3),
    "bug_attack_AntiInfantrySounds": ("pouncer_attack", WEAPON, [bugs.pouncer_attack] * 3),
    "bug_attack_BigTankSounds": ("crusher_attack", WEAPON, [bugs.crusher_attack] * 3),
    "bug_infector_attackSounds": ("blighter_attack", WEAPON, [bugs.blighter_attack] * 3),
    "bug_repair_sound": ("mend", CALL, [bugs.mend]),
    "bug_subAPC_tunnel_sound": ("tunnel", CALL, [bugs.tunnel]),
    "bug_artilleryFiring_sound": ("lobber_shot", WEAPON, [bugs.lobber_shot]),
    "bug_artilleryExplosion_sound": ("acid_splash", BLAST, [bugs.acid_splash]),
    "bug_artilleryAirExplosion_sound": ("acid_air_burst", BLAST, [bugs.acid_air_burst]),
    "bug_fly_attack_sound": ("stinger_attack", WEAPON, [bugs.stinger_attack]),
    "bug_spiker_attack": ("spike_volley", WEAPON, [bugs.spike_volley]),
    "bug_boat_prepare_sound": ("dredger_swell", CALL, [bugs.dredger_swell]),
    "bug_boat_attack_sound": ("dredger_shot", WEAPON, [bugs.dredger_shot]),

    "helldiver_sound": ("dive_bomber", WEAPON, [weapons.dive_bomber]),
    "dropod_sound": ("drop_pod", WEAPON, [weapons.drop_pod]),
    "orbital_bombing_sound": ("orbital_strike", CALL, [weapons.orbital_strike]),
    "acid_eruption_appearSounds": ("geyser", MOVE, [bugs.geyser] * 3),
    "acid_eruption_hit_sounds": ("acid_burn", MOVE, [bugs.acid_burn] * 3),

    "RadioSelectMaleSounds": ("radio_selected", VOICE, radio.SELECTED),
    "RadioSelectTransportSound": ("radio_transport", VOICE, radio.TRANSPORT),
    "RadioSelectWithEnemiesOnSightMaleSounds": ("radio_enemy_in_sight", VOICE, radio.ENEMY_IN_SIGHT),
    "RadioMoveActionMaleSounds": ("radio_moving", VOICE, radio.MOVING),
    "RadioTargetDestroyedMaleSounds": ("radio_target_destroyed", VOICE, radio.TARGET_DESTROYED),
    "RadioLocationsCapturedTerranSound": ("radio_captured", VOICE, radio.CAPTURED),
    "RadioInfantryDeathSounds": ("radio_dying", VOICE, radio.DYING),
    "GuidedMissileSelect": ("radio_missile", VOICE, radio.MISSILE),
    "Radio_TerranReinforcementsArrivedSound": ("radio_reinforcements", VOICE, radio.TERRAN_REINFORCEMENTS),
    "Radio_BugReinforcementsArrivedSound": ("radio_swarm", VOICE, radio.BUG_REINFORCEMENTS),
}

# Names of scores in art/music/scores.
MUSIC = {
    "mainTheme": ["main_theme"],
    "introMusicRelax": ["war_room"],
    "musics": ["battle_iron_column", "battle_under_the_hive", "battle_drop_zone", "battle_ash_fields",
               "battle_break_the_line"],
}
