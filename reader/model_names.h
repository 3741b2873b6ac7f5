#pragma once

// The stable names of the model's values in the JSON export and the summary.
// They are part of the documented export format (docs/json-format.md): a
// name once published does not change.

#include "reader/report_model.h"

#include <string_view>

namespace orvandel::reader {

std::string_view nameOf(UnusualObjectKind kind);
std::string_view nameOf(LuminosityClass luminosityClass); // "Ia" .. "VI"
std::string_view nameOf(SpectralClass spectralClass);     // "O" .. "M"
std::string_view nameOf(OortCloud oortCloud);
std::string_view nameOf(BodyType type);
std::string_view nameOf(GiantSize size);
std::string_view nameOf(SpecialFeature feature);
std::string_view nameOf(MoonKind kind);
std::string_view nameOf(AtmospherePressure pressure);
std::string_view nameOf(AtmosphereComposition composition);
std::string_view nameOf(Gas gas);
std::string_view nameOf(Climate climate);
std::string_view nameOf(BiosphereLevel level);
std::string_view nameOf(Terrain terrain);
std::string_view nameOf(Abundance abundance);
std::string_view nameOf(Mineral mineral);
std::string_view nameOf(BodyPlan plan);
std::string_view nameOf(PhysicalOddity oddity);
std::string_view nameOf(PsychologicalOddity oddity);
std::string_view nameOf(NaturalEnvironment environment);
std::string_view nameOf(TechLevelNote note);
std::string_view nameOf(TechField field);
std::string_view nameOf(GovernmentKind kind);
std::string_view nameOf(GovernmentType type);
std::string_view nameOf(SpecialCondition condition);
std::string_view nameOf(StarportClass starport); // "V" .. "I", "0"
std::string_view nameOf(InstallationKind kind);
std::string_view nameOf(EspionageKind kind);
std::string_view nameOf(Production production);
std::string_view nameOf(PhenomenonKind kind);

} // namespace orvandel::reader
