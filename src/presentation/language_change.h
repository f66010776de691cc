#pragma once

namespace taldris {

struct LanguageData;

// Every screen, menu and pop-up. It joins `Language::languageChangeBases` when it is created and never leaves.
class ILanguageChangeBase {
public:
    // The object's full redraw. It is called on every relabel, shown or not, and acts only when its flag is raised.
    virtual void ChangeLanguage(const LanguageData& languageData) = 0;

protected:
    ~ILanguageChangeBase() = default;
};

}  // namespace taldris
