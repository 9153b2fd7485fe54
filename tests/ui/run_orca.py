"""Runs the Orca screen reader as its launcher does, for a test session of its own: the debug log
is written line by line, so that the test can read it while Orca runs, and other Orca processes
are left alone (the launcher looks for them by name among all of the user's processes, then
refuses to start or, with --replace, kills them, whatever session they belong to).
Usage: run_orca.py DEBUG_LOG"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (reads the debug settings when it loads)

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
