#!/bin/sh
# Runs a GUI test on a display of its own. xvfb-run -a looks for a free display number
# from the one given, so tests started together begin their search at different numbers.
exec xvfb-run -a -n $((100 + $$ % 20000)) -s "-screen 0 1280x1024x24" "$@"
