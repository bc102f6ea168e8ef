#pragma once

#include <map>

#include "engine/render/model/model.h"
#include "engine/render/model/model_placement.h"

// Follows the lines of a model file, and of those that it uses, to fill in one stage of a Model.
class ModelReader {
public:
    ModelReader(Model& model, int stage);

    void Read(std::string_view text, std::string_view fileName);

private:
    // What a block hands down to its lines. Changes end with the block.
    struct Scope {
        ModelPlacement placement;
        std::string part = "Root";
        std::map<std::string, Pigment> swaps;
        float detail = 1.0f;
        bool enemyOnly = false;
        int depth = 0;
    };

    void Follow(const std::vector<ModelLine>& lines, Scope scope);
    void Follow(const ModelLine& line, Scope& scope);
    void Place(const ModelLine& line, const std::vector<ModelLine>& body, int positionArgument, const Scope& scope);
    const std::vector<ModelLine>& File(const ModelLine& line);
    std::vector<ModelPlacement> Copies(const ModelLine& line, Vec3 origin, Vec3 offset, const Scope& scope);
    void CheckOptions(const ModelLine& line, bool allowSwaps) const;

    void AddShape(const ModelLine& line, ShapeKind kind, const Scope& scope);
    void DeclarePart(const ModelLine& line, Scope& scope);
    void AddAnchor(const ModelLine& line, const Scope& scope);
    int PartFor(const ModelLine& line, const std::string& name, bool mirrored) const;
    bool ReadLighting(const ModelLine& line, const Scope& scope);

    void DefineColors(const ModelLine& line, const Scope& scope);
    Pigment PigmentOf(const ModelLine& line, std::string_view word, const Scope& scope);

    Model& model;
    const int stage;
    std::map<std::string, std::vector<ModelLine>> files;
    std::map<std::string, const ModelLine*> props;
    std::map<std::string, Pigment> palette;
    RandomGenerator random;
};
