// The generator window's form as JSON, for the page to build its own form
// from: the captions, first values and box lengths of words/window_form.h,
// the region numbers the run entry takes, and the most cells one atlas shows.

#include "core/region_type.h"
#include "reader/atlas_page.h"
#include "web/form_regions.h"
#include "web/result_buffer.h"
#include "words/program_title.h"
#include "words/window_form.h"

#include <string>
#include <string_view>

namespace orvandel::web {

namespace {

    // A JSON string; the captions are plain text, but quotes and
    // backslashes are escaped all the same.
    std::string jsonString(std::string_view text)
    {
        std::string json = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\')
                json += '\\';
            json += c;
        }
        return json + '"';
    }

    std::string member(std::string_view name, const std::string& value)
    {
        return jsonString(name) + ':' + value;
    }

    std::string formJson()
    {
        namespace words = windowForm;
        std::string extents;
        for (std::string_view caption : words::extentCaptions) {
            extents += (extents.empty() ? "{" : ",{") + member("caption", jsonString(caption)) + ','
                + member("value", jsonString(words::extentFirstText)) + ','
                + member("maxLength", std::to_string(words::extentMaxLength)) + '}';
        }
        std::string regions;
        for (std::size_t i = 0; i < words::regionCaptions.size(); ++i) {
            regions += (regions.empty() ? "{" : ",{") + member("caption", jsonString(words::regionCaptions[i]))
                + ',' + member("value", std::to_string(static_cast<int>(formRegions[i])))
                + (i == 0 ? "," + member("checked", "true") : "") + '}';
        }
        std::string frequencies;
        for (std::size_t i = 0; i < words::frequencyOptions.size(); ++i) {
            const auto& option = words::frequencyOptions[i];
            frequencies += (frequencies.empty() ? "{" : ",{") + member("caption", jsonString(option.caption)) + ','
                + member("value", std::to_string(option.value))
                + (static_cast<int>(i) == words::firstFrequencyIndex ? "," + member("checked", "true") : "") + '}';
        }
        return '{' + member("title", jsonString(programTitle)) + ','
            + member("sizeCaption", jsonString(words::sizeCaption)) + ','
            + member("extents", '[' + extents + ']') + ','
            + member("regionCaption", jsonString(words::regionCaption)) + ','
            + member("regions", '[' + regions + ']') + ','
            + member("frequencyCaption", jsonString(words::frequencyCaption)) + ','
            + member("frequencies", '[' + frequencies + ']') + ','
            + member("techLevelCaption", jsonString(words::techLevelCaption)) + ','
            + member("techLevel", '{' + member("value", jsonString(words::techLevelFirstText)) + ','
                         + member("maxLength", std::to_string(words::techLevelMaxLength)) + '}') + ','
            + member("scienceFantasyCaption", jsonString(words::scienceFantasyCaption)) + ','
            + member("scienceFantasy", words::scienceFantasyAtStart ? "true" : "false") + ','
            + member("generateCaption", jsonString(words::generateCaption)) + ','
            + member("mostAtlasCells", std::to_string(reader::SectorAtlas::mostCells)) + '}';
    }

} // namespace

} // namespace orvandel::web

extern "C" __attribute__((export_name("orvandel_form"))) void orvandel_form()
{
    orvandel::web::setResult(orvandel::web::formJson());
}
