#pragma once

#include "reader/exports/json_export.h"
#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"

namespace orvandel::reader {

// How the atlas ranks the values of some kinds, from least to most: the
// world table sorts by these ranks and the world search's filters ask for
// a value at least as high.
int pressureRank(AtmospherePressure pressure);   // none to superdense
int biosphereRank(BiosphereLevel biosphere);     // no life to intelligence
int starportRank(StarportClass starport);        // no facilities to full facilities

// Air people can breathe unaided: oxygen-nitrogen, neither too thin nor too
// dense.
bool breathable(AtmosphereComposition composition, AtmospherePressure pressure);

// The ranks for the page, as the names of each kind's values from least to
// most, and the air that is breathable:
// {"starportClass":["0",..,"V"],"biosphere":[..],
//  "breathable":{"composition":"oxygenNitrogen","pressures":[..]}}.
// The players' copy has no biosphere, a secret.
void writeRanks(JsonWriter& json, Disclosure disclosure);

} // namespace orvandel::reader
