// The generator window's form as JSON, for the page to build its own form
// from: each setting of run/window_settings.h with its name (the name the
// run entry takes it under), caption, first value and box length; the
// window's button and the message boxes of a run's outcome; and the most
// cells one atlas shows.

#include "atlas/atlas_page.h"
#include "reader/exports/json_writer.h"
#include "run/window_settings.h"
#include "web/result_buffer.h"
#include "words/program_title.h"
#include "words/window_form.h"

#include <string>

namespace orvandel::web {

namespace {

    // A text box: its setting's name and caption, its first text and the
    // most characters it takes.
    void writeBox(reader::JsonWriter& json, const settings::TextSetting& box)
    {
        json.beginObject();
        json.field("name", box.cli.name());
        json.field("caption", box.caption);
        json.field("value", box.firstText);
        json.field("maxLength", box.maxLength);
        json.endObject();
    }

    // A group of options: each option's caption, the name the run entry
    // takes for it, and whether it is chosen at the start.
    template <typename Value, std::size_t count>
    void writeGroup(reader::JsonWriter& json, const settings::ChoiceSetting<Value, count>& group)
    {
        json.beginObject();
        json.field("name", group.cli.name());
        json.field("caption", group.caption);
        json.key("options");
        json.beginArray();
        for (const auto& choice : group.choices) {
            json.beginObject();
            json.field("caption", choice.caption);
            json.field("value", choice.name);
            if (&choice == &group.first())
                json.field("checked", true);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }

    std::string formJson()
    {
        reader::JsonWriter json;
        json.beginObject();
        json.field("title", programTitle);
        json.field("sizeCaption", settings::sizeCaption);
        json.key("extents");
        json.beginArray();
        for (const auto& extent : settings::extents)
            writeBox(json, extent);
        json.endArray();
        json.key("region");
        writeGroup(json, settings::region);
        json.key("habitable");
        writeGroup(json, settings::habitableFrequency);
        json.key("techLevel");
        writeBox(json, settings::techLevel);
        json.key("scienceFantasy");
        json.beginObject();
        json.field("name", settings::scienceFantasy.cli.name());
        json.field("caption", settings::scienceFantasy.caption);
        json.field("checked", settings::scienceFantasy.atStart);
        json.endObject();
        json.field("generateCaption", windowForm::generateCaption);
        json.field("fileName", settings::fileName.firstText);
        json.key("generated");
        json.beginObject();
        json.field("title", windowForm::generatedTitle);
        json.field("message", windowForm::generatedMessage);
        json.endObject();
        json.field("cannotWriteTitle", windowForm::cannotWriteTitle);
        json.endObject();
        return std::string(json.text());
    }

} // namespace

} // namespace orvandel::web

extern "C" __attribute__((export_name("orvandel_form"))) void orvandel_form()
{
    orvandel::web::setResult(orvandel::web::formJson());
}
