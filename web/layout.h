/* Where the page finds a deque's counters and slots inside its block. The
 * layout of Deque is private to DequeEstatico.cpp and the page does not
 * change it; it only reads it, at these offsets, to draw the ring.
 * layout_check.cpp holds them to that file's definition, so the build fails
 * the moment the two part. */
#ifndef DEQUE_WEB_LAYOUT_H
#define DEQUE_WEB_LAYOUT_H

#define DEQUE_WEB_INICIO 0
#define DEQUE_WEB_FINAL 4
#define DEQUE_WEB_QTD 8
#define DEQUE_WEB_DADOS 12

#endif /* DEQUE_WEB_LAYOUT_H */
