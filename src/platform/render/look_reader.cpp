/*
 * Fills a LookLibrary from JSON as it is constructed. The files that the index lists are first
 * merged into one object, because a look may build on another by name, whichever file that is in.
 * A LookReader then turns each entry into a tree of LookNodes, expanding such references as it
 * meets them. Bad JSON is reported by exceptions, which the constructor catches look by look, so
 * that one damaged look does not cost the others.
 */
#include <algorithm>
#include <array>

#include "platform/render/look.h"
#include "platform/render/look_node.h"
#include "platform/store/json.h"

// A lone number is a range without spread: 5 gives 5 to 5, while [2, 5] gives 2 to 5. This stays
// outside the unnamed namespace, where the JSON library's argument-dependent lookup would not find
// it.
void from_json(const Json& json, ParticleSettings::Range& range) {
    range = json.is_number() ? ParticleSettings::Range{json, json} : ParticleSettings::Range{json.at(0), json.at(1)};
}

namespace {

template <class T>
void ReadIfPresent(const Json& json, const char* key, T& field) {
    // An absent key leaves the field at the default that its struct gave it.
    if (json.contains(key)) field = json[key].get<T>();
}

// The place of a name in its list; a name that is not there fails like any other bad JSON.
template <class Names>
size_t IndexOf(const Names& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    // Derives from Json::exception, so the library's constructor catches it along with the
    // parser's own errors.
    if (found == names.end()) throw Json::other_error::create(501, "unknown name " + name, nullptr);
    return static_cast<size_t>(found - names.begin());
}

}  // namespace

class LookReader {
public:
    LookReader(LookLibrary& library, SpriteLibrary& sprites, const Json& index, const Json& all)
        : library_(library),
          sprites_(sprites),
          layers_(index.at("layers")),
          defaultLayer_(index.at("defaultLayer")),
          all_(all) {}

    LookNode ReadNode(const Json& json) {
        // The look referred to may itself have a "use", which the nested call expands in turn.
        if (json.contains("use")) return ReadNode(Expanded(json));
        LookNode node;
        ReadIfPresent(json, "name", node.name);
        ReadIfPresent(json, "position", node.position);
        ReadIfPresent(json, "scale", node.scale);
        ReadIfPresent(json, "rotation", node.rotation);
        ReadIfPresent(json, "active", node.active);
        if (json.contains("lifetime")) node.lifetime = json["lifetime"].get<float>();
        if (json.contains("sprite")) node.picture = ReadPicture(json["sprite"]);
        if (json.contains("particles")) node.particles = ReadParticles(json["particles"]);
        if (json.contains("animator")) node.animations = ReadAnimations(json["animator"]);
        for (const Json& child : json.value("children", Json::array())) node.children.push_back(ReadNode(child));
        return node;
    }

private:
    Json Expanded(Json json) {
        const std::string used = json["use"];
        // Left in, it would be copied back onto the base below, and the expansion would never end.
        json.erase("use");
        if (!all_.contains(used)) library_.NoteMissing(used);
        // An unknown name becomes a part that ends at once, unless the referring node sets a
        // lifetime of its own.
        Json base = all_.value(used, Json{{"lifetime", 0}});
        // Replaces whole keys, without merging inside them: a node that lists its own children
        // gets those alone, and none of the base's.
        base.update(json);
        return base;
    }

    const Sprite* SpriteNamed(const Json& name) { return sprites_.Get(name.get<std::string>()); }

    Sorting ReadSorting(const Json& json) const {
        // The place in the index's list is cast straight to Layer, so that list must keep the
        // order of the enum.
        return {static_cast<Layer>(IndexOf(layers_, json.value("layer", defaultLayer_))), json.value("order", 0)};
    }

    LookNode::Picture ReadPicture(const Json& json) {
        return {SpriteNamed(json.at("name")),
                ReadSorting(json),
                {.color = json.value("color", kWhite), .additive = json.value("additive", false)}};
    }

    ParticleSettings ReadParticles(const Json& json) {
        ParticleSettings settings;
        for (const Json& name : json.at("sprites")) settings.sprites.push_back(SpriteNamed(name));
        settings.sorting = ReadSorting(json);
        if (json.contains("floor")) settings.floor = json["floor"].get<ParticleSettings::Range>();
// The field's name is also the JSON key, so renaming a field changes what the asset files must
// say.
#define READ(field) ReadIfPresent(json, #field, settings.field)
        READ(flipbook), READ(additive), READ(loop), READ(align), READ(local), READ(burst), READ(delay), READ(rate);
        READ(duration), READ(squash), READ(drag), READ(life), READ(direction), READ(speed), READ(size), READ(rotation);
        READ(spin), READ(area), READ(gravity), READ(sizeOverLife), READ(colorOverLife);
#undef READ
        return settings;
    }

    AnimationSet ReadAnimations(const Json& json) {
        AnimationSet set{.start = json.value("start", "")};
        for (const auto& [name, entry] : json.at("states").items()) {
            AnimationState& state = set.states[name];
            ReadIfPresent(entry, "length", state.length);
            ReadIfPresent(entry, "loop", state.loop);
            ReadIfPresent(entry, "next", state.next);
            for (const Json& track : entry.value("tracks", Json::array())) {
                // A track without "keys" throws here, which ReadTrack relies on when it reads them
                // unchecked. An empty list only drops the track.
                if (!track.at("keys").empty()) state.tracks.push_back(ReadTrack(track));
            }
        }
        return set;
    }

    AnimationTrack ReadTrack(const Json& json) {
        // In the order of AnimationTrack::Property, as the index is cast to it: "alpha" is found
        // at 5 and becomes the value 5.
        static constexpr std::array<std::string_view, 8> kProperties{"x",      "y",     "rotation", "scaleX",
                                                                     "scaleY", "alpha", "active",   "sprite"};
        AnimationTrack track{
            .target = json.value("target", ""),
            .property = static_cast<AnimationTrack::Property>(IndexOf(kProperties, json.at("property"))),
            .smooth = json.value("smooth", false)};
        for (const Json& key : json["keys"]) {
            // Only one of the two lists is filled, according to the property.
            if (track.property == AnimationTrack::Property::Sprite) {
                track.sprites.emplace_back(key.at(0), SpriteNamed(key.at(1)));
            } else {
                track.values.emplace_back(key.at(0), key.at(1).get<float>());
            }
        }
        return track;
    }

    LookLibrary& library_;
    SpriteLibrary& sprites_;
    std::vector<std::string> layers_;
    std::string defaultLayer_;
    const Json& all_;
};

LookLibrary::LookLibrary(const Assets& assets, SpriteLibrary& sprites) {
    ReadJsonAsset(assets, "looks/index.json", [&](const Json& index) {
        Json all = Json::object();
        for (const Json& file : index.at("files")) {
            // A look in a later file replaces one of the same name from an earlier file.
            ReadJsonAsset(assets, "looks/" + file.get<std::string>() + ".json",
                          [&](const Json& looks) { all.update(looks); });
        }
        LookReader reader(*this, sprites, index, all);
        for (const auto& [name, look] : all.items()) {
            try {
                // The node is read before anything is inserted, so a look that throws leaves no
                // entry behind.
                looks_.emplace(name, std::make_unique<LookNode>(reader.ReadNode(look)));
            } catch (const Json::exception& error) {
                LogError("The look " + name + " is damaged: " + error.what());
                // Instantiate will not find this look and will note it again, but by then the name
                // is known and nothing more is logged.
                NoteMissing(name);
            }
        }
    });
}
