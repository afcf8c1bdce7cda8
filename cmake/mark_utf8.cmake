# cmake -DSOURCE=<text file> -DOUTPUT=<copy> -P mark_utf8.cmake
# Copies a UTF-8 text with a byte-order mark in front, since a browser that opens a plain text file from the
# disk has no other way to learn its encoding and guesses a legacy one.

cmake_minimum_required(VERSION 3.25)

string(ASCII 239 187 191 byte_order_mark)
file(READ ${SOURCE} text)
file(WRITE ${OUTPUT} "${byte_order_mark}${text}")
