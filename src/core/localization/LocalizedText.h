#pragma once

#include "engine/Component.h"

namespace vc {

/// Shows the translation of its setting `key` in the text of its object, and follows the language.
/// Further settings: `toUpper`, `toLower`, and `args` for the placeholders. An at sign breaks the line.
class LocalizedText : public Component {
public:
    void Awake() override;
    void OnDestroy() override { _onLanguageChanged.Cancel(); }

protected:
    virtual std::string Finish(const std::string& text) const;

private:
    void Show() const;

    Subscription _onLanguageChanged;
};

/// The same for a 3D text, which keeps its at signs.
class LocalizedTextMesh : public LocalizedText {
    std::string Finish(const std::string& text) const override { return text; }
};

} // namespace vc
