/*
 * Tells whether she is reading undisturbed, judged only from the main window's control states and
 * the talk window's reading gate flag.
 */
#include "dialogue/ReadingInterruption.h"

#include "forms/Windows.h"

namespace dialogue {

bool readingUndisturbed(platform::App& app) {
    const forms::VelmorineForm& v = forms::Velmorine(app);
    // Only true when Khonwoyomu is enabled, HonyomuDousaFrag is exactly 1, and Honwotoziru, Modosu
    // and Mekuru are all disabled.
    return v.Khonwoyomu.enabled() && forms::Talk(app).HonyomuDousaFrag == 1 && !v.Honwotoziru.enabled() &&
           !v.Modosu.enabled() && !v.Mekuru.enabled();
}

} // namespace dialogue
