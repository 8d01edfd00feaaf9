/*
 * Keeps a model's joints, ties positions to them by weight, and poses the skeleton for a given
 * time. Animating has two steps: CalcAnimationTransform writes each joint's pose relative to its
 * parent into state.pose, and CalcTransformHeirarchy then applies the parents' poses in place,
 * with state.done marking the finished joints. Parents are plain indices, and the posing loops end
 * only if the chains have no cycle; SetJointParent and the check after loading keep them so.
 */
#include <algorithm>
#include <numeric>

#include "framework/model/Model.h"

namespace QLX {
namespace {

/// The influence whose weight lies closest below `weight`, or `kNoIndex`.
int FindJustLighter(const ModelSkin& skin, float weight) {
    constexpr float kLargestGap = 1000;

    int slot = kNoIndex;
    float smallestGap = kLargestGap;
    for (int i = 0; i < skin.count; ++i) {
        const float gap = weight - skin.weights[i];
        // Equal and heavier influences give a gap of 0 or less and are passed over, so kNoIndex
        // comes back when none is lighter.
        if (gap > 0 && gap < smallestGap) {
            smallestGap = gap;
            slot = i;
        }
    }
    return slot;
}

/// Blends the basis rows and the translation; the fourth column of `pose` stays.
void Blend(const Model::KeyFrame& from, const Model::KeyFrame& to, float time, Transform& pose) {
    const float span = to.time - from.time;
    // Keys at times 2 and 4 give f = 0.25 at time 2.5. Time 5 would give 1.5 and is held at 1, the
    // later key. Two keys at the same time would divide by zero, so the later one is taken.
    const float f = span != 0 ? GetClamped((time - from.time) / span, 1) : 1;
    for (int row = 0; row < Transform::kSize; ++row) {
        pose.SetRow(row, from.pose.GetRow(row) * (1 - f) + to.pose.GetRow(row) * f);
    }
}

Transform PoseAt(const Model::Joint& joint, float time) {
    const Array<Model::KeyFrame>& keys = joint.keyFrames;
    // The scene pose remains when there are no keys, or several and the time precedes the first.
    // It also supplies the fourth column that Blend leaves alone.
    Transform pose = keys.GetCount() == 1 ? keys[0].pose : joint.scenePose;
    for (int i = 1; i < keys.GetCount(); ++i) {
        // Expects keys in ascending time; AddKeyFrame appends without sorting. At the exact time
        // of an inner key two pairs match, and the later one overwrites the pose.
        const bool isBetween = keys[i - 1].time <= time && time <= keys[i].time;
        const bool isPastTheEnd = i == keys.GetCount() - 1 && time > keys[i].time;
        if (isBetween || isPastTheEnd) Blend(keys[i - 1], keys[i], time, pose);
    }
    return pose;
}

}  // namespace

int Model::GetJointIndex(const CString<wchar_t>& name) const {
    for (int i = 0; i < GetJointCount(); ++i) {
        if (m_joints[i].name == name) return i;
    }
    return kNoIndex;
}

void Model::AddJoint(const CString<wchar_t>& name) {
    if (GetJointIndex(name) == kNoIndex) m_joints.Push().name = name;
}

// Grows the list as far as needed, so poses can be set for joints not yet in it: index 5 on a list
// of 2 makes it 6 long. The index must not be negative.
Model::Joint& Model::EnsureJoint(int joint) {
    if (joint >= GetJointCount()) m_joints.Resize(joint + 1);
    return m_joints[joint];
}

// A joint counts as its own descendant, which lets the callers refuse a joint as its own parent
// with the same test.
bool Model::DescendsFrom(int joint, int ancestor) const {
    // No chain is longer than the list, unless it runs into a cycle.
    for (int steps = 0; steps < GetJointCount() && m_joints.IsValidIndex(joint); ++steps) {
        if (joint == ancestor) return true;
        joint = m_joints[joint].parent;
    }
    return false;
}

void Model::SetJointParent(int joint, int parent) {
    // With the chain 2 to 1 to 0, making 2 the parent of 0 would close a cycle, so the call
    // changes nothing. A parent of kNoIndex passes and makes the joint a root.
    if (joint >= 0 && !DescendsFrom(parent, joint)) m_joints[joint].parent = parent;
}

void Model::SetJointInvBindPose(int joint, const Transform& pose) {
    EnsureJoint(joint).invBindPose = pose;
}

void Model::SetJointScenePose(int joint, const Transform& pose) {
    EnsureJoint(joint).scenePose = pose;
}

void Model::AddKeyFrame(int joint, float time, const Transform& pose) {
    if (joint >= 0) EnsureJoint(joint).keyFrames.Push({pose, time});
}

void Model::ApplyArmatureTransform(const Transform& transform) {
    for (Joint& joint : m_joints) {
        // Roots only, because the joints below receive it through their parents; applying it to
        // them as well would count it twice.
        if (joint.parent < 0) transform.TransformTransform(joint.scenePose);
    }
}

void Model::AddSkin(int position, int joint, int weightIndex) {
    if (position >= GetSkinCount()) m_skins.Resize(position + 1);
    if (joint < 0 || weightIndex < 0) return;

    ModelSkin& skin = m_skins[position];
    const float weight = m_weights[weightIndex];
    const bool hasRoom = skin.count < ModelSkin::kMaxInfluences;
    // A full skin gives up a lighter influence for the new one, or the new one is dropped if none
    // is lighter.
    const int slot = hasRoom ? skin.count++ : FindJustLighter(skin, weight);
    if (slot == kNoIndex) return;
    skin.joints[slot] = joint;
    skin.weights[slot] = weight;
}

void Model::NormalizeSkinWeights() {
    for (ModelSkin& skin : m_skins) {
        const float sum =
            std::accumulate(skin.weights.data(), skin.weights.data() + skin.count, 0.f);
        // Avoids a division by zero: a skin without weight loses its influences, and the loop
        // below does nothing. Otherwise weights 1 and 3 become 0.25 and 0.75.
        if (sum <= 0) skin.count = 0;
        for (int i = 0; i < skin.count; ++i) skin.weights[i] /= sum;
    }
}

void Model::ResetTransformHeirarchy() {
    for (Joint& joint : m_joints) {
        joint.state.done = false;
        joint.state.pose = joint.keyFrames.IsEmpty() ? joint.scenePose : joint.keyFrames[0].pose;
    }
}

// Each round climbs to the topmost unfinished joint and finishes it. For the chain 2 to 1 to 0
// that is 0, then 1, then 2, so a parent's pose is complete before a child uses it.
void Model::HeirarchyTransform(Joint& joint) {
    // A loop in place of recursion, because a file decides how long the chain of parents is.
    while (!joint.state.done) {
        Joint* top = &joint;
        while (top->parent >= 0 && !m_joints[top->parent].state.done) top = &m_joints[top->parent];
        if (top->parent >= 0) m_joints[top->parent].state.pose.TransformTransform(top->state.pose);
        top->state.done = true;
    }
}

// Needs fresh relative poses in state.pose. They are overwritten, so a second call without setting
// them again would apply the parents twice.
void Model::CalcTransformHeirarchy() {
    for (Joint& joint : m_joints) joint.state.done = false;
    for (Joint& joint : m_joints) HeirarchyTransform(joint);
}

// Works out one joint without changing any state. It expects relative poses too, so it must not
// follow the overload above, whose results already contain the parents.
void Model::CalcTransformHeirarchy(int joint, Transform& out) const {
    out = m_joints[joint].state.pose;
    for (int above = m_joints[joint].parent; above >= 0; above = m_joints[above].parent) {
        m_joints[above].state.pose.TransformTransform(out);
    }
}

void Model::CalcAnimationTransform(float time) {
    for (Joint& joint : m_joints) joint.state.pose = PoseAt(joint, time);
    CalcTransformHeirarchy();
}

}  // namespace QLX
