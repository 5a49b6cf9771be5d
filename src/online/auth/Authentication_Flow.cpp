#include "online/auth/Authentication_Flow.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "online/auth/AuthData.h"
#include "sdk/Platform.h"

namespace Quenby {
namespace {

struct Statics {
    Ref<Object> root;
};

}  // namespace

void Authentication_Flow::Init(Action endCall) {
    if (IsEn()) endCall();
}

bool Authentication_Flow::IsEn() {
    if (AuthData::IsUseAuthUser()) return false;
    AuthData::SaveAuthentication();
    return true;
}

bool Authentication_Flow::isAuth() { return Platform::IsGooglePlay() || AuthData::IsAuthenticationSuc(); }

void Authentication_Flow::OpenAgeTip(const std::string& text) {
    Object& pop = LoadBuiltin<Template>("Prefab/Pop_AgeTip")->Instantiate();
    AddChild(pop);
    if (!text.empty()) pop.GetInChildren<Text>()->SetText(text);
}

void Authentication_Flow::AddChild(Object& pop) {
    Ref<Object>& root = PerWorld<Statics>().root;
    if (!root) {
        root = Object::Create("AuthenticationRoot");
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
    }
    pop.SetParent(root.Get());
}

void Authentication_Flow::RmoveChild(Object& pop) { pop.Destroy(); }

}  // namespace Quenby
