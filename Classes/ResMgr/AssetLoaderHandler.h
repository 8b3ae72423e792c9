#pragma once
// Told of the texture-pack loader's progress and completion.

class AssetLoaderHandler {
  public:
    virtual ~AssetLoaderHandler() = default;
    virtual void onLoadingProcess(int percent) = 0;
    virtual void onFinishLoadAssets() = 0;
};
