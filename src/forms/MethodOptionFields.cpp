/*
 * Ties check boxes to the SearchMethod flags they edit, and converts between a method's kind
 * character and its option page.
 */
#include "forms/MethodOptionFields.h"

namespace {

// Rows stand in tab order, not id order: 367 comes before 362.
const MethodFlagField kFields[] = {
    {359, &SearchMethod::fNoCase, true, true},      {360, &SearchMethod::fNoWidth, true, false},
    {361, &SearchMethod::fKanaFuzzy, false, false}, {367, &SearchMethod::fWord, true, true},
    {369, &SearchMethod::fKana, true, false},       {370, &SearchMethod::fCompat, true, false},
    {378, &SearchMethod::fVariants, true, false},   {379, &SearchMethod::fKanjiForms, true, false},
    {362, &SearchMethod::fNoSpace, true, true},     {363, &SearchMethod::fTab, false, false},
    {364, &SearchMethod::fNoLineBreak, true, true}, {368, &SearchMethod::fNonBreaking, false, true},
};

} // namespace

std::span<const MethodFlagField> MethodFlagFields() {
    // The span stays valid because the table has static storage.
    return kFields;
}

int MethodPageFor(const CDString& attr) {
    // Any other first character, not just '0', gives page 216, which MethodKindOf then turns into
    // '0'.
    return attr.IsEmpty() || attr.c_str()[0] == '1' ? idJapanesePage : idEnglishPage;
}

char MethodKindOf(int pageId) {
    return pageId == idJapanesePage ? '1' : '0';
}
