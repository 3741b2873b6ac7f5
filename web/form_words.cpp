// The generator window's form as JSON, for the page to build its own form
// from: the captions, first values and box lengths of words/window_form.h,
// the region numbers the run entry takes, the file name and message boxes of
// a run's outcome, and the most cells one atlas shows.

#include "core/region_type.h"
#include "reader/atlas/atlas_page.h"
#include "reader/exports/json_writer.h"
#include "web/form_regions.h"
#include "web/result_buffer.h"
#include "words/program_title.h"
#include "words/window_form.h"

#include <string>

namespace orvandel::web {

namespace {

    // An option of a group: its caption, the number the run entry takes
    // for it, and whether it is chosen at the start.
    void writeOption(reader::JsonWriter& json, std::string_view caption, int value, bool checked)
    {
        json.beginObject();
        json.field("caption", caption);
        json.field("value", value);
        if (checked)
            json.field("checked", true);
        json.endObject();
    }

    // A text box: its first text and the most characters it takes.
    void writeBox(reader::JsonWriter& json, std::string_view firstText, int maxLength)
    {
        json.field("value", firstText);
        json.field("maxLength", maxLength);
    }

    std::string formJson()
    {
        namespace words = windowForm;
        reader::JsonWriter json;
        json.beginObject();
        json.field("title", programTitle);
        json.field("sizeCaption", words::sizeCaption);
        json.key("extents");
        json.beginArray();
        for (std::string_view caption : words::extentCaptions) {
            json.beginObject();
            json.field("caption", caption);
            writeBox(json, words::extentFirstText, words::extentMaxLength);
            json.endObject();
        }
        json.endArray();
        json.field("regionCaption", words::regionCaption);
        json.key("regions");
        json.beginArray();
        for (std::size_t i = 0; i < words::regionCaptions.size(); ++i)
            writeOption(json, words::regionCaptions[i], static_cast<int>(formRegions[i]), i == 0);
        json.endArray();
        json.field("frequencyCaption", words::frequencyCaption);
        json.key("frequencies");
        json.beginArray();
        for (std::size_t i = 0; i < words::frequencyOptions.size(); ++i) {
            const auto& option = words::frequencyOptions[i];
            writeOption(json, option.caption, option.value, static_cast<int>(i) == words::firstFrequencyIndex);
        }
        json.endArray();
        json.field("techLevelCaption", words::techLevelCaption);
        json.key("techLevel");
        json.beginObject();
        writeBox(json, words::techLevelFirstText, words::techLevelMaxLength);
        json.endObject();
        json.field("scienceFantasyCaption", words::scienceFantasyCaption);
        json.field("scienceFantasy", words::scienceFantasyAtStart);
        json.field("generateCaption", words::generateCaption);
        json.field("fileName", words::fileNameFirstText);
        json.key("generated");
        json.beginObject();
        json.field("title", words::generatedTitle);
        json.field("message", words::generatedMessage);
        json.endObject();
        json.field("cannotWriteTitle", words::cannotWriteTitle);
        json.field("mostAtlasCells", reader::SectorAtlas::mostCells);
        json.endObject();
        return std::string(json.text());
    }

} // namespace

} // namespace orvandel::web

extern "C" __attribute__((export_name("orvandel_form"))) void orvandel_form()
{
    orvandel::web::setResult(orvandel::web::formJson());
}
