/*
 * Lays a background, a line of text and a title over a node as three separate children and later
 * takes them off by tag. Each piece can be absent, when its file fails to load or the language has
 * no title, and the others are still added. The order in AddLoadingScreen matters, because making
 * the text also updates the language that the title is chosen by.
 */
#include "toolkit/LoadingScreen.h"

#include "shell/Design.h"
#include "shell/Language.h"
#include "toolkit/Factories.h"
#include "toolkit/Lettering.h"

namespace game {
namespace {

// The tags are the only link between adding and removing, so no other child of the node may use
// them.
constexpr int kBackgroundTag = 7777;
constexpr int kTextTag = 7778;
constexpr int kTitleTag = 7779;
constexpr int kCoverZ = 455564566;
constexpr int kTitleZ = 564646566;

struct Title {
    int language;
    const char* picture;
};

constexpr Title kTitles[] = {
    {54, "Chinese(Simplified).png"},
    {13, "title.png"},
    {19, "French.png"},
    {10, "German.png"},
    {15, "Spanish.png"},
    {34, "Dutch.png"},
    {41, "Russian.png"},
    {29, "Korean.png"},
    {26, "Japanese.png"},
    {2, "Arabic.png"},
    {21, "Hindi.png"},
};

void addBackground(Node* node) {
    auto* background = createBackground(node, "Loading_Bgipad.png");
    if (background == nullptr) return;
    // createBackground adds at z 0, so the picture is raised here to cover the node's other
    // children.
    background->setZ(kCoverZ);
    background->setTag(kBackgroundTag);
    // Only the width is stretched. If both flags are set, isIphone decides and the factor is 1.15.
    if (isIphone || isIphone5) background->setScaleX(isIphone ? 1.15f : kWideBackdropScale);
}

void addText(Node* node) {
    constexpr Color kRed{255, 0, 0};
    const std::string text = format("%s%s", OrvMultiLanguageString("Loading"), "...");
    if (auto* label = createLabel(node, text, kPlainFontFile, kDesignCentre.x, 150, 60, kRed, kTextTag)) {
        label->setZ(kCoverZ);
    }
}

void addTitle(Node* node) {
    const auto* title = std::ranges::find(kTitles, LanguageID, &Title::language);
    // A language without an entry gets no title, and the rest of the screen stands without it.
    if (title == std::end(kTitles)) return;
    if (auto* sprite = createSprite(node, title->picture, kDesignCentre.x, 550, kTitleZ)) sprite->setTag(kTitleTag);
}

}  // namespace

void AddLoadingScreen(Node* node) {
    addBackground(node);
    addText(node);  // refreshes the language, which the title goes by
    addTitle(node);
}

// Takes at most one child for each tag and passes over pieces that were never added. After two
// calls to AddLoadingScreen, two calls are needed here.
void RemoveLoadingScreen(Node* node) {
    for (const int tag : {kBackgroundTag, kTextTag, kTitleTag}) {
        if (Node* piece = node->childByTag(tag)) piece->removeFromParent();
    }
}

}  // namespace game
