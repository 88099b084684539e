/*
 * Stands in for a real output in tests: the renderer calls it as usual, and a test then reads the
 * public lists and counters. Pixel reading and saving report failure, so tests judge commands and
 * regions, not pictures.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/RenderDevice.h"

namespace eng::test {

// A render device that draws nothing and remembers what it was asked to do.
class RenderTestDevice final : public RenderDevice {
public:
    RenderTestDevice(int w = 720, int h = 1280, bool partial = true) : w_(w), h_(h), partial_(partial) {}

    int width() const override { return w_; }
    int height() const override { return h_; }
    bool partialPresent() const override { return partial_; }
    // Reports a loss once, since reading clears the flag. A new device starts as lost, so the
    // first call returns true.
    bool TakeLost() override {
        const bool l = lost;
        lost = false;
        return l;
    }
    void SetClip(const RectI& r) override { clips.push_back(r); }
    void Fill(const RectI& r, Rgba8) override { fills.push_back(r); }
    // Only the command is kept; its vertices are not copied.
    void Draw(const DrawCmd& cmd, const RenderVertex*) override { draws.push_back(cmd); }
    void Prepare(const DrawCmd& cmd, const RenderVertex*) override { prepared.push_back(cmd); }
    void Present(const std::vector<RectI>& regions, bool whole) override {
        ++presents;
        presented = regions;
        presentedWhole = whole;
    }
    bool ReadPixels(RgbaImage&) override { return false; }
    bool SavePng(const RgbaImage&, const std::string&, std::string& error) override {
        error = "test device";
        return false;
    }
    std::string name() const override { return "test"; }

    // Leaves `prepared`, `lost` and `presentedWhole` as they are.
    void Reset() {
        clips.clear();
        fills.clear();
        draws.clear();
        presented.clear();
        presents = 0;
    }
    // A new size counts as a loss of the old contents.
    void Resize(int w, int h) {
        w_ = w;
        h_ = h;
        lost = true;
    }

    bool lost = true;
    std::vector<RectI> clips, fills, presented;
    std::vector<DrawCmd> draws, prepared;
    int presents = 0;
    bool presentedWhole = false;

private:
    int w_, h_;
    bool partial_;
};

}  // namespace eng::test
