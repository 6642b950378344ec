#pragma once

#include <QString>

namespace files {

// The lesson as one HTML file, with its settings inside: in the browser the
// page downloads a copy of the program's one file that starts with `query`
// (a lesson link's query, as lessonQuery() writes it) when opened with no
// query of its own (web/page/lesson.js). The download and a failure (the
// site's one file cannot be fetched) are the page's; its note says so.
// False where there is no such file to give: on the desktop, or a page
// without the function.
bool saveLessonAsOneFile(const QString &query);

} // namespace files
