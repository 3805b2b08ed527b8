"""Splits the side-by-side texts of art/text/*.toml into the game's five language files."""
import json
import tomllib

from bake import ART, ASSETS

LANGUAGES = {"en": "english", "es": "spanish", "pt": "portuguese", "zh": "chinese", "ja": "japanese"}


def read_texts():
    texts = {}
    for path in sorted((ART / "text").glob("*.toml")):
        for key, versions in tomllib.loads(path.read_text(encoding="utf-8")).items():
            if key in texts:
                raise ValueError(f"{path.name}: {key} is written twice")
            if versions.keys() != LANGUAGES.keys():
                raise ValueError(f"{path.name}: {key} needs exactly {', '.join(LANGUAGES)}")
            texts[key] = versions
    return texts


def bake():
    texts = read_texts()
    (ASSETS / "text").mkdir(parents=True, exist_ok=True)
    for code, language in LANGUAGES.items():
        items = [json.dumps({"key": key, "value": texts[key][code]}, ensure_ascii=False) for key in sorted(texts)]
        path = ASSETS / "text" / f"localizedUI_{language}.json"
        path.write_text('{"items": [\n' + ",\n".join(items) + "\n]}\n", encoding="utf-8")
