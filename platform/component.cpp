// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/component.h"

#include <algorithm>

// Links owner and component both ways, and whichever is freed first cuts both links so that
// nothing is deleted twice.
TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_)
        owner_->owned_.emplace_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_)
        owner_->Forget(this);
}

void TComponent::DestroyComponents() {
    while (!owned_.empty()) {
        std::unique_ptr<TComponent> last = std::move(owned_.back());
        owned_.pop_back();
        // With owner_ null, the destructor that runs as last goes out of scope skips Forget.
        last->owner_ = nullptr;
    }
}

void TComponent::AbandonComponents() {
    for (std::unique_ptr<TComponent>& component : owned_) {
        component->owner_ = nullptr;
        (void)component.release();
    }
    owned_.clear();
}

void TComponent::Forget(TComponent* component) {
    const auto found = std::find_if(owned_.begin(), owned_.end(), [component](const auto& owned) {
        return owned.get() == component;
    });
    if (found != owned_.end()) {
        // The component is already being destroyed here, so erasing the entry without releasing it
        // would delete it again.
        found->release();
        owned_.erase(found);
    }
}
