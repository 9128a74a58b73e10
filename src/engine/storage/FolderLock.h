#pragma once

#include <string>

// Makes the data folder, and keeps a second copy of the game out of it for as long as this lives.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Waits until the folder's latest renames are on the disk.
    void SyncFolder() const;

private:
    int _descriptor = -1;
};
