/*
 * Overrides the options that conflict with the chosen style and returns the changed copy; the
 * plain grep style passes through unchanged.
 */
#include "cli/GrepStyles.h"

GrepFormat WithStyleRules(GrepFormat format) {
    using Style = GrepFormat::Style;
    if (format.style == Style::onlyMatching || format.style == Style::vimgrep)
        format.before = format.after = 0;
    // Holds even when the caller had switched them off.
    if (format.style == Style::vimgrep)
        format.paths = format.lineNumbers = true;
    if (format.style == Style::json) {
        format.paths = format.lineNumbers = true;
        format.colors = OutputColors();
        format.raw = false;
        format.nullAfterPath = false;
    }
    return format;
}
