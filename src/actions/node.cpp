/*
 * Keeps a cached copy of an engine object's position, rotation, scale and visibility and passes
 * changes on to that object, so an action can animate it through plain setters. A setter stores
 * the value first and then calls its Notify method, which looks the bound object up and does
 * nothing when there is none. CCNode hands actions and timers to a manager and a scheduler with
 * itself as the target, and keeps the order and tags of its children. CCNodeRGBA sends colour and
 * opacity down the same Notify path, while the camera and the blend factor mapping work on their
 * own.
 */
#include "actions/node.h"

#include "actions/action.h"
#include "actions/action_manager.h"
#include "actions/action_ticker.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <fmt/format.h>

#include <algorithm>

namespace actions {

// ---- TargetObject ----

void TargetObject::CombineGameObject(engine::Object* object) {
    m_gameObject.Reset(object);
    // With no object the cache falls back to neutral values: origin, no rotation, scale 1,
    // visible. The skew values are left as they were in either case.
    if (!object) {
        m_obPosition = CCPoint(0, 0);
        m_obPosition3D = glm::vec3(0);
        m_bVisible = true;
        m_fScaleX = m_fScaleY = 1;
        m_fScaleX3D = m_fScaleY3D = m_fScaleZ3D = 1;
        m_fRotationX = m_fRotationY = m_fRotationZ = 0;
        return;
    }
    // From here on the object is only read, never written. The 2D and 3D fields are filled from
    // the same transform, so they agree right after binding.
    engine::Transform& t = object->transform();
    m_bVisible = object->activeSelf();
    glm::vec3 euler = t.localEulerAngles();
    m_fRotationX = euler.x;
    m_fRotationY = euler.y;
    m_fRotationZ = euler.z;
    glm::vec3 scale = t.localScale();
    m_fScaleX = m_fScaleX3D = scale.x;
    m_fScaleY = m_fScaleY3D = scale.y;
    m_fScaleZ3D = scale.z;
    m_obPosition3D = t.localPosition();
    m_obPosition = CCPoint(m_obPosition3D.x, m_obPosition3D.y);
}

// Returns null while no object is bound. The object is looked up again on each call, so the
// pointer should not be kept.
engine::Transform* TargetObject::transform() const {
    engine::Object* object = m_gameObject.get();
    return object ? &object->transform() : nullptr;
}

// Updates the 2D cache only; m_obPosition3D keeps its last value until SetPosition3D or a new
// binding.
void TargetObject::SetPosition(CCPoint p) {
    m_obPosition = p;
    NotifyPosition(p.X, p.Y);
}

void TargetObject::SetPosition3D(glm::vec3 p) {
    m_obPosition3D = p;
    NotifyPosition3D(p.x, p.y, p.z);
}

void TargetObject::SetRotation(float angle) {
    m_fRotationX = m_fRotationY = m_fRotationZ = angle;
    NotifyRotation(angle, angle, angle);
}

void TargetObject::SetRotation(float x, float y, float z) {
    m_fRotationX = x;
    m_fRotationY = y;
    m_fRotationZ = z;
    NotifyRotation(x, y, z);
}

// The single-axis setters send all three angles, taking the other two from the cache. A rotation
// given to the object by other code since binding is therefore overwritten on those axes.
void TargetObject::SetRotationX(float v) { SetRotation(v, m_fRotationY, m_fRotationZ); }
void TargetObject::SetRotationY(float v) { SetRotation(m_fRotationX, v, m_fRotationZ); }
void TargetObject::SetRotationZ(float v) { SetRotation(m_fRotationX, m_fRotationY, v); }

void TargetObject::SetScale(float v) {
    m_fScaleX = m_fScaleY = v;
    NotifyScale(v, v);
}

void TargetObject::SetScaleX(float v) {
    m_fScaleX = v;
    NotifyScale(m_fScaleX, m_fScaleY);
}

void TargetObject::SetScaleY(float v) {
    m_fScaleY = v;
    NotifyScale(m_fScaleX, m_fScaleY);
}

// The 3D scale has its own cache, apart from the one SetScale, SetScaleX and SetScaleY use.
// Changing one axis resends the other two from the 3D fields.
void TargetObject::SetScaleX3D(float v) {
    m_fScaleX3D = v;
    NotifyScale3D(m_fScaleX3D, m_fScaleY3D, m_fScaleZ3D);
}

void TargetObject::SetScaleY3D(float v) {
    m_fScaleY3D = v;
    NotifyScale3D(m_fScaleX3D, m_fScaleY3D, m_fScaleZ3D);
}

void TargetObject::SetScaleZ3D(float v) {
    m_fScaleZ3D = v;
    NotifyScale3D(m_fScaleX3D, m_fScaleY3D, m_fScaleZ3D);
}

void TargetObject::SetSkewX(float v) {
    m_fSkewX = v;
    NotifySkew(m_fSkewX, m_fSkewY);
}

void TargetObject::SetSkewY(float v) {
    m_fSkewY = v;
    NotifySkew(m_fSkewX, m_fSkewY);
}

void TargetObject::SetVisible(bool visible) {
    m_bVisible = visible;
    NotifyVisible(visible);
}

void TargetObject::NotifyPosition(float x, float y) {
    // The depth comes from the live transform, not the cache, so a 2D move leaves the object's
    // current z alone.
    if (auto* t = transform()) t->SetLocalPosition({x, y, t->localPosition().z});
}

void TargetObject::NotifyPosition3D(float x, float y, float z) {
    if (auto* t = transform()) t->SetLocalPosition({x, y, z});
}

void TargetObject::NotifyScale(float x, float y) {
    // As with the 2D position, z is read back from the object so that a 2D scale does not flatten
    // or stretch its depth.
    if (auto* t = transform()) t->SetLocalScale(glm::vec3(x, y, t->localScale().z));
}

void TargetObject::NotifyScale3D(float x, float y, float z) {
    if (auto* t = transform()) t->SetLocalScale(glm::vec3(x, y, z));
}

void TargetObject::NotifyRotation(float x, float y, float z) {
    if (auto* t = transform()) t->SetLocalEulerAngles({x, y, z});
}

void TargetObject::NotifyAlpha(float alpha) {
    engine::Object* object = m_gameObject.get();
    if (!object) return;
    auto* group = object->Get<engine::CanvasGroup>();
    // A canvas group is added the first time alpha is set on an object that has none; later calls
    // find and reuse it.
    if (!group) group = &object->Add<engine::CanvasGroup>();
    group->alpha = alpha;
}

void TargetObject::NotifyVisible(bool visible) {
    engine::Object* object = m_gameObject.get();
    // SetActive is called only on a real change, so repeating the same visibility does not toggle
    // the object again.
    if (object && object->activeSelf() != visible) object->SetActive(visible);
}

namespace {

// Graphics are recognised by their class description, so tinting needs
// nothing of the drawing code but a graphic's colour.
void TintGraphics(const engine::Object& object, engine::Color color) {
    for (auto& component : object.components()) {
        // Dead components are skipped, and the class check is what makes the static_cast below
        // valid.
        if (!component->IsAlive() || !component->GetClass().IsA(engine::Graphic::StaticClass())) continue;
        auto* graphic = static_cast<engine::Graphic*>(component.get());
        graphic->color = color;
        // The new colour replaces the old one rather than multiplying it, and the graphic is
        // marked so its vertices are rebuilt with it.
        graphic->SetVerticesDirty();
    }
    // Goes down the whole subtree, with no test for whether a child is active.
    for (auto& child : object.children()) TintGraphics(*child, color);
}

}  // namespace

// Maps bytes to the range 0 to 1, so 255 gives 1 and 51 gives 0.2. Alpha is always written as 1;
// opacity travels separately through NotifyAlpha.
void TargetObject::NotifyTint(uint8_t r, uint8_t g, uint8_t b) {
    if (engine::Object* object = m_gameObject.get())
        TintGraphics(*object, {r / 255.0f, g / 255.0f, b / 255.0f, 1});
}

// ---- CCNode ----

uint32_t CCNode::s_globalOrderOfArrival = 1;

CCNode::CCNode()
    : m_pActionManager(ZuvActionBehaviour::GetActionManagerInstance()),
      m_pScheduler(ZuvActionBehaviour::GetSchedulerInstance()) {}

// The scheduler and the manager are given this node as a raw pointer, so it has to be taken off
// both before it goes away.
CCNode::~CCNode() { Cleanup(); }

// A node that is not running adds the action paused. The action is returned even when there is no
// manager to run it.
std::shared_ptr<CCAction> CCNode::RunAction(std::shared_ptr<CCAction> action) {
    if (m_pActionManager) m_pActionManager->AddAction(action, this, !m_bRunning);
    return action;
}

void CCNode::StopAllActions() {
    if (m_pActionManager) m_pActionManager->RemoveAllActionsFromTarget(this);
}

void CCNode::StopAction(const std::shared_ptr<CCAction>& action) {
    if (m_pActionManager) m_pActionManager->RemoveAction(action);
}

void CCNode::StopActionByTag(int tag) {
    if (m_pActionManager) m_pActionManager->RemoveActionByTag(tag, this);
}

std::shared_ptr<CCAction> CCNode::GetActionByTag(int tag) {
    return m_pActionManager ? m_pActionManager->GetActionByTag(tag, this) : nullptr;
}

int CCNode::NumberOfRunningActions() {
    return m_pActionManager ? m_pActionManager->NumberOfRunningActionsInTarget(this) : 0;
}

void CCNode::SetActionManager(CCActionManager* manager) {
    if (manager == m_pActionManager) return;
    // Must come before the switch: afterwards StopAllActions would reach only the new manager, and
    // the old one would keep actions aimed at this node. The early return above keeps running
    // actions alive when the same manager is set again.
    StopAllActions();
    m_pActionManager = manager;
}

void CCNode::SetScheduler(CCScheduler* scheduler) {
    if (scheduler == m_pScheduler) return;
    // Same order as in SetActionManager: timers leave the old scheduler while the node still
    // points to it.
    UnscheduleAllSelectors();
    m_pScheduler = scheduler;
}

void CCNode::ScheduleUpdateWithPriority(int priority) {
    if (m_pScheduler) m_pScheduler->ScheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::UnscheduleUpdate() {
    if (m_pScheduler) m_pScheduler->UnscheduleUpdateForTarget(this);
}

void CCNode::Schedule(const Selector& selector, float interval, uint32_t repeat, float delay) {
    if (m_pScheduler) m_pScheduler->ScheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

void CCNode::Unschedule(const Selector& selector) {
    if (selector && m_pScheduler) m_pScheduler->UnscheduleSelector(selector, this);
}

void CCNode::UnscheduleAllSelectors() {
    if (m_pScheduler) m_pScheduler->UnscheduleAllForTarget(this);
}

void CCNode::PauseSchedulerAndActions() {
    if (m_pScheduler) m_pScheduler->PauseTarget(this);
    if (m_pActionManager) m_pActionManager->PauseTarget(this);
}

void CCNode::ResumeSchedulerAndActions() {
    if (m_pScheduler) m_pScheduler->ResumeTarget(this);
    if (m_pActionManager) m_pActionManager->ResumeTarget(this);
}

void CCNode::Cleanup() {
    UnscheduleAllSelectors();
    StopAllActions();
}

void CCNode::Update(float) {}

// Orders by z first, then by arrival. With z 0 for both, arrival 5 sorts before arrival 7; z 1
// with arrival 2 sorts after z 0 with arrival 9.
int CCNode::Compare(const CCNode* first, const CCNode* second) const {
    if (first->m_nZOrder < second->m_nZOrder ||
        (first->m_nZOrder == second->m_nZOrder && first->m_uOrderOfArrival < second->m_uOrderOfArrival))
        return -1;
    return first == second ? 0 : 1;
}

void CCNode::ReorderChild(CCNode* child, int z) {
    if (!child) return;
    m_bReorderChildDirty = true;
    // A fresh arrival number puts the child behind siblings that already have the same z, even if
    // its own z did not change. Nothing is sorted here; the flag only records that the order is
    // stale.
    child->m_uOrderOfArrival = s_globalOrderOfArrival++;
    child->m_nZOrder = z;
}

void CCNode::SetZOrder(int z) {
    m_nZOrder = z;
    if (m_pParent) m_pParent->ReorderChild(this, z);
}

// Keeps the tag index in step with a child's tag. The invalid tag is never indexed, so passing it
// as the old tag only adds the child and passing it as the new tag only removes it.
void CCNode::ChangedChildTag(CCNode* child, int oldTag, int newTag) {
    if (oldTag != kCCNodeTagInvalid) {
        if (auto it = m_pChildrenByTag.find(oldTag); it != m_pChildrenByTag.end()) {
            std::erase(it->second, child);
            // Empty lists are dropped so the map holds no entries for tags that are no longer in
            // use.
            if (it->second.empty()) m_pChildrenByTag.erase(it);
        }
    }
    if (newTag != kCCNodeTagInvalid) m_pChildrenByTag[newTag].push_back(child);
}

// Several children may share a tag; the one indexed first wins. If A and then B carry tag 7, this
// returns A, and once A is retagged it returns B.
CCNode* CCNode::GetChildByTag(int tag) const {
    auto it = m_pChildrenByTag.find(tag);
    return it == m_pChildrenByTag.end() || it->second.empty() ? nullptr : it->second.front();
}

void CCNode::SetAdditionalTransform(const CCAffineTransform& t) {
    m_sAdditionalTransform = t;
    m_bTransformDirty = true;
    m_bAdditionalTransformDirty = true;
}

void CCNode::SetTransform(const CCAffineTransform& t) {
    m_sTransform = t;
    // Clearing the flag marks the given matrix as current, whereas SetAdditionalTransform sets it.
    m_bTransformDirty = false;
}

void CCNode::ForceTransformRefresh() {
    m_bTransformDirty = m_bWorldTransformIsDirty = m_bAdditionalTransformDirty = m_bInverseDirty = true;
}

// ---- CCNodeRGBA ----

bool CCNodeRGBA::Init() {
    _displayedOpacity = _realOpacity = 255;
    _displayedColor = _realColor = CCColor3B::White;
    _cascadeColorEnabled = _cascadeOpacityEnabled = false;
    return true;
}

void CCNodeRGBA::SetColor(CCColor3B color) {
    _displayedColor = _realColor = color;
    NotifyTint(color.R, color.G, color.B);
}

// Displayed and real opacity are set alike. The float divisor matters: integer division would turn
// every value below 255 into 0.
void CCNodeRGBA::SetOpacity(uint8_t opacity) {
    _displayedOpacity = _realOpacity = opacity;
    NotifyAlpha(opacity / 255.0f);
}

// ---- CCCamera ----

void CCCamera::Restore() {
    m_fCenterX = m_fCenterY = m_fCenterZ = 0;
    m_fEyeX = m_fEyeY = 0;
    m_fEyeZ = GetZEye();
    m_fUpX = m_fUpZ = 0;
    m_fUpY = 1;
    m_lookupMatrix = Matrix::Identity;
    // Leaves the identity matrix in force: Locate skips its work until one of the setters marks
    // the camera dirty, even though the eye now sits at GetZEye on the z axis.
    m_bDirty = false;
}

void CCCamera::SetEyeXyz(float x, float y, float z) {
    m_fEyeX = x;
    m_fEyeY = y;
    m_fEyeZ = z;
    m_bDirty = true;
}

void CCCamera::SetCenterXyz(float x, float y, float z) {
    m_fCenterX = x;
    m_fCenterY = y;
    m_fCenterZ = z;
    m_bDirty = true;
}

void CCCamera::SetUpXyz(float x, float y, float z) {
    m_fUpX = x;
    m_fUpY = y;
    m_fUpZ = z;
    m_bDirty = true;
}

void CCCamera::GetEyeXyz(float& x, float& y, float& z) const {
    x = m_fEyeX;
    y = m_fEyeY;
    z = m_fEyeZ;
}

void CCCamera::GetCenterXyz(float& x, float& y, float& z) const {
    x = m_fCenterX;
    y = m_fCenterY;
    z = m_fCenterZ;
}

void CCCamera::GetUpXyz(float& x, float& y, float& z) const {
    x = m_fUpX;
    y = m_fUpY;
    z = m_fUpZ;
}

// Builds the look-at matrix on demand, so changing eye, centre and up in a row costs one rebuild
// instead of three.
void CCCamera::Locate() {
    if (!m_bDirty) return;
    m_lookupMatrix = Matrix::CreateLookAt({m_fEyeX, m_fEyeY, m_fEyeZ}, {m_fCenterX, m_fCenterY, m_fCenterZ},
                                          {m_fUpX, m_fUpY, m_fUpZ});
    m_bDirty = false;
}

std::string CCCamera::ToString() const {
    return fmt::format("<CCCamera | center = ({},{},{})>", m_fCenterX, m_fCenterY, m_fCenterZ);
}

// ---- CCOGLES ----

Blend CCOGLES::GetBlendFactor(int glBlendFactor) {
    switch (glBlendFactor) {
        case GL_ZERO: return Blend::Zero;
        case GL_SRC_COLOR: return Blend::SourceColor;
        case GL_ONE_MINUS_SRC_COLOR: return Blend::InverseSourceColor;
        case GL_SRC_ALPHA: return Blend::SourceAlpha;
        case GL_ONE_MINUS_SRC_ALPHA: return Blend::InverseSourceAlpha;
        case GL_DST_ALPHA: return Blend::DestinationAlpha;
        case GL_ONE_MINUS_DST_ALPHA: return Blend::InverseDestinationAlpha;
        case GL_DST_COLOR: return Blend::DestinationColor;
        case GL_ONE_MINUS_DST_COLOR: return Blend::InverseDestinationColor;
        case GL_SRC_ALPHA_SATURATE: return Blend::SourceAlphaSaturation;
        // Covers GL_ONE as well as any value not listed above.
        default: return Blend::One;
    }
}

}  // namespace actions
