# The Windows installer and the portable archive.
