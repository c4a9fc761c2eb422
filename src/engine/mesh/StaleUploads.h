#pragma once

// Qt 6.4 remembers an uploaded mesh or picture by the address of its render node and by how often that node has been
// changed, and does not forget it when its View3D is destroyed. A new node at the same address, changed as often, is
// then drawn with the dead one's data. So a new node makes some idle changes first.

namespace vc {

/// How many idle changes set a new node apart from all that had its address before.
int ChangesToOutrunStaleUploads(const void* node);

} // namespace vc
