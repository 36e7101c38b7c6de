# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""The pieces of tools/mutate.py."""
