#pragma once

// The parts the names of star systems are made of. A name is a beginning,
// any number of middles and an ending: a beginning ends in a vowel (y
// counting as one there), middles and endings begin with a consonant and
// middles end in a vowel, so that the parts join into syllables that read
// aloud. Letters of the English alphabet only, so that a name reads and
// sorts alike everywhere.

#include <array>
#include <string_view>

namespace orvandel {

inline constexpr auto nameBeginnings = std::to_array<std::string_view>({
    "Ka", "Ve", "Tho", "Mi", "Sa", "Do", "Lu", "Be", "Ori", "Ae", "Ca", "Dra", "Ely", "Fe", "Ga", "Ha",
    "Ila", "Jo", "Ke", "La", "Ma", "Ne", "Osa", "Pa", "Qua", "Re", "Se", "Ta", "Ula", "Va", "Wy", "Xa",
    "Ya", "Ze", "Bri", "Cre", "Du", "Gri", "Kro", "Lio", "Mo", "Nu", "Pe", "Ri", "Sto", "Tre", "Vo", "Za",
    "Aro", "Eru", "Ithe", "Oko", "Ama", "Bela", "Coru", "Deva", "Faro", "Hesi", "Isa", "Kali", "Luma", "Nira", "Sela", "Tira",
});

inline constexpr auto nameMiddles = std::to_array<std::string_view>({
    "la", "re", "do", "mi", "ra", "ne", "to", "sa", "vi", "ka", "lo", "ri", "the", "nu", "be", "ga",
    "ze", "mo", "pe", "li", "da", "fe", "co", "ha", "ru", "se", "ta", "no", "ve", "si", "lu", "me",
});

inline constexpr auto nameEndings = std::to_array<std::string_view>({
    "ra", "ris", "nor", "vel", "thas", "mar", "dun", "los", "ne", "ka", "rin", "sek", "dor", "lia", "wen", "tis",
    "gar", "phen", "lun", "kar", "zar", "mos", "rek", "thra", "nia", "tor", "ven", "lis", "mir", "dra", "sor", "kan",
    "ron", "tha", "mel", "nas", "ryn", "bel", "cor", "des", "fal", "gon", "hal", "jor", "ler", "mun", "nex", "pol",
    "quin", "rath", "sil", "tun", "var", "wyn", "xis", "yra", "zen", "lor", "thos", "ria", "nis", "vos", "ma", "dia",
});

// Fragments no name may hold, in whatever case: slurs and profanity a
// made-up name could spell by chance. A name that would hold one is passed
// over for the next.
inline constexpr auto unwantedNameFragments = std::to_array<std::string_view>({
    "fuck", "shit", "cunt", "nigg", "fag", "rape", "kike", "spic", "slut", "whore", "twat", "nazi", "dick", "cock",
    "piss", "anus",
});

} // namespace orvandel
