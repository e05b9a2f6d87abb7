/*
 * Clears GTK's animation switch on the default settings, which exist only once GTK is initialised.
 */
#include "StillPictures.h"

#include <gtk/gtk.h>

void TurnOffAnimations() {
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
}
