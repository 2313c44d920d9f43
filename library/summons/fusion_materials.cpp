// Which cards can be a Fusion Monster's materials, and choosing them.
#include <algorithm>
#include <memory>

#include "fusion_recipe.h"
#include "makers.h"
#include "procedure_codes.h"
#include "subsets.h"

namespace Fusion {
namespace {

// Matcher::HasEnoughCandidates walks every non-empty set of slots, which is 4095 sets for 12
// slots, and keeps each set as the bits of an unsigned.
constexpr std::size_t kMaxSlots = 12;

// Adds to what is already listed, each name once, so a monster with several procedures gets their
// names merged.
void RecordNames(const Recipe& recipe, std::vector<Passcode>& listed) {
  for (const Slot& slot : recipe.slots) {
    for (Passcode name : slot.material.names) {
      if (std::ranges::find(listed, name) == listed.end()) listed.push_back(name);
    }
  }
}

// The rule's operation hands out the recipe, which leaves its value to the card.
Effect AddRecipe(Card c, std::vector<Slot> slots, Switches switches) {
  if (slots.empty() || slots.size() > kMaxSlots) {
    ThrowScriptError("a Fusion procedure takes 1 to 12 kinds of material");
  }
  int least = 0;
  for (const Slot& slot : slots) least += slot.min;
  SharedRecipe recipe =
      std::make_shared<Recipe>(Recipe{std::move(slots), switches.substitutes, least});
  // While the card is copying an effect, the module's lists stay as they are, so they keep
  // describing the procedures it has by itself.
  if (!c.IsStatus(STATUS_COPYING_EFFECT)) {
    Module& module = c.GetMetatable();
    RecordNames(*recipe, module.material);
    int count = 0;
    for (const Slot& slot : recipe->slots) count += slot.max;
    // The largest of the card's procedures counts, not their sum: after one of up to 5 materials,
    // another of up to 2 leaves 5.
    module.material_count = std::max(module.material_count, count);
  }
  return SingleEffect(c, kFusionRecipe)
      .AddProperty(kRuleFlags)
      .SetOperation([recipe] { return recipe; })
      .Register();
}

// How the materials are looked at: under FUSPROC_NOTFUSION or FUSPROC_CONTACTFUS the type lacks
// SUMMON_TYPE_FUSION, so effects can tell such a use from a Fusion Summon. With no real player,
// the monster's controller stands in.
AsMaterial ViewFor(Card fusion, const FusionRequest& request) {
  bool is_fusion_summon = !(request.flags & (FUSPROC_NOTFUSION | FUSPROC_CONTACTFUS));
  return {fusion, is_fusion_summon ? SUMMON_TYPE_FUSION | MATERIAL_FUSION : MATERIAL_FUSION,
          request.player.IsReal() ? request.player : fusion.GetControler()};
}

// Drops the monster itself, cards that may not be materials, and those that the rule's own value
// refuses. A rule without a value refuses none.
Group Usable(const Group& pool, Effect rule, const AsMaterial& as, bool contact) {
  Callback allowed = rule.GetValue();
  return pool.Filter([&](Card card) {
    return card != as.summoned && card.IsCanBeFusionMaterial(as) &&
           (!allowed || allowed(card, as, contact));
  });
}

// The search for the materials of one of a monster's procedures.
class Search {
 public:
  // The order of the members matters: `matcher_` is built from `as_` and `recipe_`, and refers to
  // the recipe that `recipe_` keeps alive. The request is held by reference and must outlive the
  // search. Required cards join the pool even if the caller left them out of it.
  Search(Effect rule, Card fusion, const Group& pool, const FusionRequest& request)
      : fusion_(fusion),
        request_(request),
        as_(ViewFor(fusion, request)),
        recipe_(RecipeOf(rule)),
        matcher_(*recipe_, as_, !(request.flags & (FUSPROC_CONTACTFUS | FUSPROC_LISTEDMATS)),
                 Usable(request.required.empty() ? pool : pool + request.required, rule, as_,
                        request.flags & FUSPROC_CONTACTFUS)) {}

  // Cheap refusals come before the search. If no zone is free even with all candidates gone, no
  // smaller choice will free one. A fixed count below the recipe's least is refused too, such as 1
  // for a recipe of 2, and so is a required card that fits no slot.
  bool IsPossible() const {
    const Group& candidates = matcher_.candidates();
    if (!matcher_.HasEnoughCandidates() || !LeavesZone(candidates)) return false;
    Pick pick = MakePick();
    return pick.min >= matcher_.min() && candidates.Includes(pick.required) &&
           aux::CanSelectGroup(candidates, pick);
  }

  // Does not repeat the tests of IsPossible, so call it only for a rule that has passed them.
  Group Select(Player chooser) const {
    return aux::SelectUnselectGroup(chooser, matcher_.candidates(), MakePick());
  }

 private:
  bool LeavesZone(const Group& leaving) const {
    return !request_.player.IsReal() ||
           Duel::GetLocationCountFromEx(request_.player, leaving, fusion_) > 0;
  }

  // Only the request's own check can call a choice hopeless. A short slot or a missing zone may
  // still be mended by another card, so those merely fail.
  Verdict Judge(const Group& chosen) const {
    Verdict verdict = request_.check ? request_.check(chosen) : Verdict(true);
    return {verdict.ok && matcher_.Fills(chosen) && LeavesZone(chosen), verdict.hopeless};
  }

  // The checks capture `this`, so the Pick must not outlive the search. A count of 0 leaves the
  // recipe's own range. Cards that an effect forces on the player are required besides those of
  // the request.
  Pick MakePick() const {
    return {
        .min = request_.count ? request_.count : matcher_.min(),
        .max = request_.count ? request_.count : matcher_.max(),
        .check = [this](const Group& chosen) { return Judge(chosen); },
        .viable = [this](const Group& chosen) { return matcher_.Fits(chosen); },
        .required =
            request_.required + aux::GetMustBeMaterialGroup(as_.player, REASON_FUSION, fusion_),
        .hint = HINTMSG_FMATERIAL,
        .cancelable = (request_.flags & FUSPROC_CANCELABLE) != 0,
    };
  }

  Card fusion_;
  const FusionRequest& request_;
  AsMaterial as_;
  SharedRecipe recipe_;
  Matcher matcher_;
};

}  // namespace

Effect AddProcMix(Card c, std::initializer_list<Material> materials, Switches switches) {
  std::vector<Slot> slots;
  // Each material is a slot of its own that takes exactly one card, so the same name given twice
  // asks for two cards.
  for (const Material& material : materials) slots.push_back({material, 1, 1});
  return AddRecipe(c, std::move(slots), switches);
}

Effect AddProcMixN(Card c, std::initializer_list<Counted> materials, Switches switches) {
  std::vector<Slot> slots;
  for (const auto& [material, count] : materials) slots.push_back({material, count, count});
  return AddRecipe(c, std::move(slots), switches);
}

Effect AddProcMixN(Card c, const Material& material, int count, Switches switches) {
  return AddRecipe(c, {{material, count, count}}, switches);
}

Effect AddProcMixRep(Card c, const Material& repeated, int min, int max,
                     std::initializer_list<Material> fixed, Switches switches) {
  std::vector<Slot> slots;
  for (const Material& material : fixed) slots.push_back({material, 1, 1});
  // With one fixed material and a repeated one of 1 to 2, the recipe takes 2 to 3 cards.
  slots.push_back({repeated, min, max});
  return AddRecipe(c, std::move(slots), switches);
}

}  // namespace Fusion

bool Card::IsCanBeFusionMaterial() const { return IsCanBeFusionMaterial(AsMaterial{}); }

bool Card::IsCanBeFusionMaterial(const AsMaterial& given) const {
  // Whatever the caller left out is filled in as for a Fusion Summon by the card's controller,
  // which is also how the overload without arguments asks.
  AsMaterial as = {given.summoned, given.type ? given.type : SUMMON_TYPE_FUSION | MATERIAL_FUSION,
                   given.player.IsReal() ? given.player : GetControler()};
  return (IsMonsterCard() || IsMonster()) &&
         material::IsAllowed(*this, EFFECT_CANNOT_BE_FUSION_MATERIAL, as);
}

bool Card::CheckFusionSubstitute(Card fusion) const {
  for (Effect e : GetCardEffect(EFFECT_FUSION_SUBSTITUTE)) {
    // A substitute without a value serves for any Fusion Monster; one with a value is asked about
    // this one.
    if (!e.GetValue() || e.GetValue()(e, fusion)) return true;
  }
  return false;
}

bool Card::CheckFusionMaterial() const {
  // No pool is given here, so a monster that some card must be a material for cannot pass.
  return IsType(TYPE_FUSION) &&
         aux::GetMustBeMaterialGroup(GetControler(), REASON_FUSION, *this).empty();
}

bool Card::CheckFusionMaterial(const Group& pool, const FusionRequest& request) const {
  // Nothing to choose from: a procedure that needs a material can find none, and its search
  // would ask nothing before it found so.
  bool nothing = pool.empty() && request.required.empty();
  // One workable procedure is enough. With nothing to choose from, only a recipe whose least is 0
  // is still searched.
  for (Effect rule : GetCardEffect(kFusionRecipe)) {
    if (nothing && Fusion::RecipeOf(rule)->least > 0) continue;
    if (Fusion::Search(rule, *this, pool, request).IsPossible()) return true;
  }
  return false;
}

Group Duel::SelectFusionMaterial(Player chooser, Card fusion, const Group& pool,
                                 const FusionRequest& request) {
  std::vector<Effect> rules;
  std::vector<StringId> descriptions;
  for (Effect rule : fusion.GetCardEffect(kFusionRecipe)) {
    if (!Fusion::Search(rule, fusion, pool, request).IsPossible()) continue;
    // The two lists grow together, so the option that the player takes is also the index of its
    // rule.
    rules.push_back(rule);
    descriptions.push_back(rule.GetDescription());
  }
  if (rules.empty()) return {};
  // A single workable procedure is taken without a question.
  Effect rule = rules[rules.size() == 1 ? 0 : SelectOption(chooser, descriptions)];
  return Fusion::Search(rule, fusion, pool, request).Select(chooser);
}
