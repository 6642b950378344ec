#include "lessonfile.h"

#ifdef Q_OS_WASM
#include <emscripten.h>

EM_JS(int, saveLessonFileOnPage, (const char *query), {
    const page = window.betaspektrometer;
    if (!page || typeof page.saveLessonFile !== 'function')
        return 0;
    // The page has said what went wrong in its note.
    page.saveLessonFile(UTF8ToString(query)).catch((e) => console.warn('lesson file:', e && e.message));
    return 1;
});
#endif

namespace files {

bool saveLessonAsOneFile(const QString &query)
{
#ifdef Q_OS_WASM
    return saveLessonFileOnPage(query.toUtf8().constData()) != 0;
#else
    Q_UNUSED(query);
    return false;
#endif
}

} // namespace files
