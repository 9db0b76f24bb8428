#pragma once

// An empty class of the developers' folder.
class sha1get {};
