#include "bake/Pose.h"

#include <algorithm>
#include <array>
#include <complex>
#include <numbers>

#include "bake/Stencil.h"

namespace bake {
namespace {

/// x to the right and y down, so that multiplying by `Turn` turns clockwise, as SVG does.
using Point = std::complex<double>;

constexpr double kDegree = std::numbers::pi / 180;

// Joints of the upright torso, from the middle of the hips.
constexpr Point kNeck{1, -40};
constexpr Point kNearShoulder{-13, -30};
constexpr Point kFarShoulder{14, -31};
constexpr Point kNearHip{-8, 0};
constexpr Point kFarHip{8, 0};

/// Two bones of one length, stroked once for each of its classes.
struct LimbKind {
    double bone;
    std::array<const char*, 5> strokes;
};

/// What a pose is drawn of, each part once or more, in the order given.
constexpr std::array kParts{"Back",   "Torso",   "Head",   "NearArm",
                            "FarArm", "NearLeg", "FarLeg", "Prop"};

constexpr LimbKind kArm{22, {"arm-ink", "arm", "sleeve", "cuff", "veil"}};
constexpr LimbKind kLeg{24, {"leg-ink", "leg", "trouser", "hem", "veil"}};

struct Limb {
    Point root;
    Point joint;
    Point tip;
};

Point Turn(double degrees) {
    return std::polar(1.0, degrees * kDegree);
}

Point ReadPoint(const XmlElement& element) {
    return {element.Number("x", 0), element.Number("y", 0)};
}

std::string Print(Point point) {
    return std::to_string(point.real()) + " " + std::to_string(point.imag());
}

std::string Use(const std::string& id, Point at, double degrees, double scale = 1) {
    return Tag("use", Attribute("href", "#" + id) +
                          Attribute("transform", "translate(" + Print(at) + ") rotate(" +
                                                     std::to_string(degrees) + ") scale(" +
                                                     std::to_string(scale) + ")"));
}

/// Bends a limb so that its tip comes as near to the step's point as the bones allow.
Limb Reach(const LimbKind& kind, Point root, const XmlElement& step) {
    const Point way = ReadPoint(step) - root;
    const double heading = std::arg(way);
    const double spread =
        std::acos(std::min(std::abs(way) / (2 * kind.bone), 1.0)) * step.Number("bend");
    const Point joint = root + std::polar(kind.bone, heading + spread);
    return {root, joint, joint + std::polar(kind.bone, heading - spread)};
}

std::string Stroke(const LimbKind& kind, const Limb& limb) {
    const std::string line =
        Attribute("d", "M" + Print(limb.root) + "L" + Print(limb.joint) + "L" + Print(limb.tip));
    std::string strokes;
    for (const char* stroke : kind.strokes) {
        strokes += Tag("path", Attribute("class", stroke) + line);
    }
    return Tag("g", Attribute("class", "limb"), strokes);
}

std::string DrawArm(Point shoulder, const XmlElement& step) {
    const Limb arm = Reach(kArm, shoulder, step);
    return Stroke(kArm, arm) +
           Use(step.Text("hand", "open-hand"), arm.tip, std::arg(arm.tip - arm.joint) / kDegree);
}

std::string DrawLeg(Point hip, const XmlElement& step) {
    const Limb leg = Reach(kLeg, hip, step);
    return Stroke(kLeg, leg) + Use("shoe", leg.tip, step.Number("turn", 0));
}

/// The limbs behind the torso are in its shadow.
std::string Far(const std::string& limb) {
    return Tag("g", Attribute("class", "far"), limb);
}

/// What each part takes.
XmlShape ShapeOf(std::string_view part) {
    if (part == "Back") return {.attributes = {"turn"}};
    if (part == "Head") return {.attributes = {"mood", "turn"}};
    if (part.ends_with("Arm")) return {.attributes = {"x", "y", "bend", "hand"}};
    if (part.ends_with("Leg")) return {.attributes = {"x", "y", "bend", "turn"}};
    if (part == "Prop") return {.attributes = {"id", "x", "y", "turn", "scale"}};
    return {};
}

std::string DrawStep(const XmlElement& pose, const XmlElement& step) {
    const Point hips = ReadPoint(pose);
    const double lean = pose.Number("lean", 0);
    const auto onTorso = [&](Point joint) { return hips + joint * Turn(lean); };
    const double turn = step.Number("turn", 0);

    if (step.name == "Back") return Use("tail", hips, lean + turn) + Use("pack", hips, lean);
    if (step.name == "Torso") return Use("worn-torso", hips, lean);
    if (step.name == "Head") return Use("head-" + step.Text("mood"), onTorso(kNeck), turn);
    if (step.name == "NearArm") return DrawArm(onTorso(kNearShoulder), step);
    if (step.name == "FarArm") return Far(DrawArm(onTorso(kFarShoulder), step));
    if (step.name == "NearLeg") return DrawLeg(onTorso(kNearHip), step);
    if (step.name == "FarLeg") return Far(DrawLeg(onTorso(kFarHip), step));
    if (step.name == "Prop") {
        return Use(step.Text("id"), ReadPoint(step), turn, step.Number("scale", 1));
    }
    throw step.Fault("<" + step.name + "> is no part of the rider");
}

}  // namespace

std::string DrawPose(const XmlElement& pose) {
    // The name only tells the cells apart for whoever edits them.
    pose.Expect(
        {.attributes = {"name", "x", "y", "lean"}, .children = {kParts.begin(), kParts.end()}});
    std::string svg;
    for (const XmlElement& step : pose.children) {
        step.Expect(ShapeOf(step.name));
        svg += DrawStep(pose, step);
    }
    return svg;
}

}  // namespace bake
