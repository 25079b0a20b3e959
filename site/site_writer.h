#pragma once

#include "site/site_pages.h"

#include <string>
#include <vector>

// Writes pages into a folder, each through the careful save of game files
// (a temporary file beside it, renamed over it), under the site's own names
// only: a page whose bytes are already there is left alone, so writing the
// same season again rewrites only the pages that changed. A link under a
// page's name is replaced, never written through. The folder is made when
// it is not there.
struct SiteWritten {
    int written = 0;
    int unchanged = 0;
    std::vector<std::string> failures; // one reason a page that could not be saved
};

SiteWritten writeSitePages(const std::string& folder, const SitePages& pages);
