// Native stand-in implementations of platform.h live in this folder.
