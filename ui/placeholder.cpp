// An empty function: it takes nothing, does nothing and returns nothing.
void uiPlaceholder() {}
