// The browser's entry. Before it runs, the page has packed the levels at /content and mounted the
// saves folder (kept in the page's IndexedDB, see web/saves.js) at /saves.
#include "app/app_main.h"

int main() {
    return qv::AppMain({"--data-dir", "/saves"});
}
