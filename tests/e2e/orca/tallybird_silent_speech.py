"""A speech back end for Orca that makes no sound.

Orca writes every utterance to its debug log before it hands it to a speech back end;
this one takes it and does nothing, so that Orca runs on a machine without a sound
device, where the speech dispatcher would hang it. Chosen by `speechServerFactory` in
the test user's Orca settings, found on PYTHONPATH.
"""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []
