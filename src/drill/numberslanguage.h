#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The language a learner learns the numbers in, chosen per learner; English unless
// chosen otherwise. It is not the language of the screens, which follows the desktop.
enum class NumbersLanguage { English, French, German, Spanish, PortugueseBrazil, Italian, Dutch, Polish };

inline constexpr std::array kNumbersLanguages{
    NumbersLanguage::English,          NumbersLanguage::French,  NumbersLanguage::German, NumbersLanguage::Spanish,
    NumbersLanguage::PortugueseBrazil, NumbersLanguage::Italian, NumbersLanguage::Dutch,  NumbersLanguage::Polish,
};

// The stable code kept in the journal, the teacher's file and the voices' folder:
// en, fr, de, es, pt_BR, it, nl, pl.
[[nodiscard]] QString languageCode(NumbersLanguage language);
// The language of a code; nothing for a code that names none of them.
[[nodiscard]] std::optional<NumbersLanguage> languageFromCode(QStringView code);
// The language's own name for itself, as a choice of it is shown ("Français").
[[nodiscard]] QString endonym(NumbersLanguage language);
