/*
 * Closes her book by enabling the main window's Honwotoziru control and then freeing the reading
 * gate, and lists the six interruption lines as one family drawn over six.
 */
#include "stage/ReadingInterruption.h"

#include "stage/TurnGate.h"
#include "forms/Windows.h"

namespace stage {

void closeBook(platform::App& app) {
    forms::Velmorine(app).Honwotoziru.setEnabled(true);
    freeReadingGate(app);
}

LineFamily readingInterruptionFamily() {
    return {QStringLiteral("a call that finds her reading: she closes the book"),
            {lineGroup(QStringLiteral("the voices most callers give"), drawOf(6), ReadingInterruptionRows,
                       QStringLiteral("others give the same lines their own voices"))}};
}

} // namespace stage
