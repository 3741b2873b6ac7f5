/*
 * Turns a failure message into something a person sees on the desktop. The message and the
 * report's name are escaped and set into a small HTML page, which goes through the cache folder to
 * the browser. Each step there reports success or failure, and the first failure leads to a
 * notification instead, whose own outcome is ignored.
 */
#include "reader/tool/failure_notice.h"

#include "core/markup_text.h"
#include "core/quoted_text.h"
#include "files/output_file.h"
#include "reader/tool/cache_folder.h"
#include "reader/tool/desktop_opening.h"
#include "reader/tool/failure_texts.h"

#include <filesystem>
#include <variant>

namespace orvandel::reader {

namespace {

    // Markup is escaped last, so that whatever the first step yields is made fit for HTML too.
    std::string pageText(const std::string& text)
    {
        return orvandel::markupEscaped(orvandel::escaped(text));
    }

    std::string shownNameOf(const std::string& reportPath)
    {
        if (reportPath == "-")
            return "standard input";
        return orvandel::escaped(std::filesystem::path(reportPath).filename().string());
    }

    // Writes the page into the cache folder and opens it; whether both
    // went well.
    bool pageOpened(const std::string& reportPath, const std::string& line)
    {
        const CacheFolderPlace place = atlasCacheFolder();
        if (!place.path)
            return false;
        // `opened` owns the folder's descriptor, which the name from placeOf may run through, so
        // it must live until the page is committed.
        const auto opened = openCacheFolder(*place.path);
        const auto* folder = std::get_if<OpenCacheFolder>(&opened);
        if (!folder)
            return false;
        const std::string name = cachedNoticeName(reportPath);
        OutputFile output;
        if (!output.open(folder->placeOf(name)))
            return false;
        output.stream() << failurePage(shownNameOf(reportPath), line);
        // The browser is started only once the commit succeeded. It gets the folder's own name,
        // since a /proc/self path would mean another process's files there; an empty result from
        // openWithDesktop means success.
        return output.commit() && !openWithDesktop(folder->path() + '/' + name);
    }

} // namespace

std::string failurePage(const std::string& shownReportName, const std::string& line)
{
    const std::string title = pageText(failureTitle(shownReportName));
    return "<!DOCTYPE html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>"
        + title
        + "</title>\n"
          "<style>body { font-family: sans-serif; max-width: 48em; margin: 2em auto; padding: 0 1em; }"
          " pre { white-space: pre-wrap; overflow-wrap: anywhere; }</style>\n"
          "</head>\n"
          "<body>\n"
          "<h1>"
        + title + "</h1>\n<p>" + pageText(std::string(failureLeadIn)) + "</p>\n<pre>" + pageText(line)
        + "</pre>\n"
          "</body>\n"
          "</html>\n";
}

// May block for `openerVerdictWait` twice, once for each program started.
void showFailureWithoutTerminal(const std::string& reportPath, const std::string& line)
{
    if (pageOpened(reportPath, line))
        return;
    const std::string shownName = reportPath.empty() ? std::string() : shownNameOf(reportPath);
    // The summary is plain text, the body may hold markup.
    notifyDesktop(failureTitle(shownName), pageText(line));
}

} // namespace orvandel::reader
