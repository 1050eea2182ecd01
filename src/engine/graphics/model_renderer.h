#pragma once

#include <cstdint>
#include <span>

#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"

namespace Engine {

class ModelInstances;

/// Shows a model, or one piece of it.
class ModelRenderer final : public Renderer {
public:
    static void Describe(Fields<ModelRenderer>& fields);

    Ref<Model> model() const { return _model; }
    /// What it shows; null without a model. Throws ContentError when the model has no such piece.
    const ModelPiece* piece() const;

    /// Shows what that renderer shows, as it shows it.
    void ShowAs(const ModelRenderer& other);

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;
    /// Hands in what it shows with that world matrix instead of its own.
    void SubmitAt(ViewBuilder& view, const Matrix4& matrix, bool isStill);
    /// The meshes that it shows; none without a model.
    std::span<const ModelPiece::Section> sections();
    /// What that one of its meshes is drawn with.
    Look LookOf(const ModelPiece::Section& section) const;

    bool castsShadows = true;
    bool receivesShadows = true;

    /// The `ModelInstances` that draws it for now, if any.
    Ref<ModelInstances> shownBy() const { return _shownBy; }

private:
    friend class ModelInstances;
    friend class Palette;

    void OnCreate() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { _sections = nullptr; }
    /// Null to draw it by itself again.
    void ShowBy(Ref<ModelInstances> shower, std::int64_t block);
    size_t slotCount() const override;
    Material& DefaultMaterial(size_t slot) const override;
    NamedColors CollectColors() const;

    Ref<Model> _model;
    std::string _piece;
    NamedColors _colors;

    /// Null when they must be looked up again.
    const std::vector<ModelPiece::Section>* _sections = nullptr;
    Matrix4 _lastMatrix{0};
    int _lastMoveFrame = 0;
    Ref<ModelInstances> _shownBy;
    /// Its block there.
    std::int64_t _shownIn = 0;
};

/// Replaces named colours in every model on and below its object. A nearer palette wins over a further one.
class Palette final : public Component {
public:
    static void Describe(Fields<Palette>& fields);

    const NamedColors& colors() const { return _colors; }

private:
    void OnEnable() override { Repaint(); }
    void OnDisable() override { Repaint(); }
    void Repaint();

    NamedColors _colors;
};

} // namespace Engine
