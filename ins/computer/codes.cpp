// The code table. Not built yet: the routines exist with their final signatures and do nothing.
#include "ins/computer/codes.h"

void RaiseCode(InsUnit& unit, uint32_t kind, uint32_t category, uint32_t code) {
    (void)unit;
    (void)kind;
    (void)category;
    (void)code;
}
void ShowCategory(InsUnit& unit) {
    (void)unit;
}
void ClearCodes(InsUnit& unit) {
    (void)unit;
}
void ClearCodesExceptFiles(InsUnit& unit) {
    (void)unit;
}
void AcknowledgeCodes(InsUnit& unit) {
    (void)unit;
}
void ClearCategory(InsUnit& unit, uint32_t category) {
    (void)unit;
    (void)category;
}
void SetCodeKind(InsUnit& unit, uint32_t category, uint32_t code, uint32_t kind) {
    (void)unit;
    (void)category;
    (void)code;
    (void)kind;
}
uint32_t CodeKind(const InsUnit& unit, uint32_t category, uint32_t code) {
    (void)unit;
    (void)category;
    (void)code;
    return 0;
}
int ShownCodeIs(const InsUnit& unit, uint32_t category, uint32_t code) {
    (void)unit;
    (void)category;
    (void)code;
    return 0;
}
const char* CodeText(const CodeRow& row) {
    return row.Shown < 0 ? row.CategoryText : row.Entries[row.Shown].Text;
}
