// The desktop program. Its only argument is the tag file to open.
#include "app/ZolvaneApp.h"

wxIMPLEMENT_APP(CZolvaneApp);
