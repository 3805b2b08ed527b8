// Looks are templates of object trees, read from assets/looks (docs/assets.md): rigs, explosions, muzzle flashes.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

class Assets;
class SceneObject;
class SpriteLibrary;
struct LookNode;

class LookLibrary {
public:
    LookLibrary(const Assets& assets, SpriteLibrary& sprites);
    ~LookLibrary();

    // A new child of the parent, switched off so that it can be placed before anything in it starts.
    // A look that does not exist is logged once, kept in Missing, and gives an empty object that ends at once.
    SceneObject& Instantiate(std::string_view name, SceneObject& parent);

    const std::map<std::string, std::unique_ptr<LookNode>, std::less<>>& All() const { return looks_; }
    const std::set<std::string, std::less<>>& Missing() const { return missing_; }

private:
    friend class LookReader;

    void NoteMissing(std::string_view name);

    std::map<std::string, std::unique_ptr<LookNode>, std::less<>> looks_;
    std::set<std::string, std::less<>> missing_;
};
