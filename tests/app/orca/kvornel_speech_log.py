# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A speech server for Orca that writes down what Orca says instead of saying
# it, so that a test can read it: one line per utterance, "speak", a tab and
# the text with its runs of white space made single spaces. Keys that Orca
# echoes are written as "key" lines, characters as "character" lines.
#
# Orca takes it as its speech server factory from the settings the test
# gives it ("speechServerFactory": "kvornel_speech_log"), found through
# PYTHONPATH; the file is the one that KVORNEL_SPEECH_LOG names.

import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Kvornel speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._server is not None:
            SpeechServer._server.shutdown()

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["KVORNEL_SPEECH_LOG"], "a", encoding="utf-8")

    def _write(self, kind, text):
        if self._log.closed:
            return
        self._log.write("%s\t%s\n" % (kind, " ".join(str(text).split())))
        self._log.flush()

    def getInfo(self):
        return ["Kvornel speech log", "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write("speak", text)

    def speakCharacter(self, character, acss=None):
        self._write("character", character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", getattr(event, "event_string", event))

    def sayAll(self, utteranceIterator, progressCallback):
        for context, acss in utteranceIterator:
            self._write("speak", context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def shutdown(self):
        self._log.close()
