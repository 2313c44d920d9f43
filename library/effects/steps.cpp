/*
 * Holds the steps from which scripts put together their targets and operations: choosing and
 * declaring cards, moving and summoning them, and lending effects to them. Steps that look for a
 * probe answer it with yes or no and record nothing; otherwise they choose cards and note what the
 * link will do. Operation steps then fetch those cards again and drop the ones no longer related
 * to the effect. A required choice that finds too little throws NothingToTarget, which leaves the
 * rest of the script's function undone. Cards of an event are kept apart in the duel's state, with
 * field ids that show which have moved since.
 */
#include "steps.h"

#include <algorithm>

#include "auxiliary.h"
#include "makers.h"
#include "subsets.h"

namespace step {
namespace {

constexpr StringId kNoDirectAttackText = aux::SystemString(3207);
constexpr StringId kPiercingText = aux::SystemString(3208);
constexpr StringId kBanishedOnLeavingText = aux::SystemString(3300);
constexpr StringId kReplaceQuestion = aux::SystemString(96);

// Takes an empty card too, so the result of a lookup can be passed in unchecked.
Card IfRelated(Card card, const Call& call) {
  return card && card.IsRelateToEffect(call.e) ? card : Card();
}

Card IfFaceup(Card card) { return card && card.IsFaceup() ? card : Card(); }

// An effect that starts by itself (a forced trigger or quick effect, a FLIP effect that does not
// ask) starts even where it will find nothing, and goes on from a selection that found nothing.
void StopIfShort(const Group& selected, int min) {
  if (selected.size() >= min) return;
  // The acting effect comes from the duel, as this function is given no call. With no acting
  // effect the type is none, and a short selection throws.
  const Effect acting = Duel::GetReasonEffect();
  const EffectType type = acting ? acting.GetType() : EFFECT_TYPE_NONE;
  // A trigger that has both the forced and the optional bit counts as optional.
  const bool by_itself = (type & EFFECT_TYPE_QUICK_F) ||
                         ((type & EFFECT_TYPE_TRIGGER_F) && !(type & EFFECT_TYPE_TRIGGER_O));
  // For an effect that starts by itself the function simply returns, so code after it must cope
  // with fewer cards than min, even with none.
  if (!by_itself) throw NothingToTarget();
}

// Leaves the chosen card in the effect's label object, where DestroySubstitute picks it up, and
// marks it as about to be destroyed until then. False when nothing was chosen, so that no
// replacement takes place.
bool KeepSubstitute(const Call& call, Card substitute) {
  if (!substitute) return false;
  call.e.SetLabelObject(substitute);
  substitute.SetStatus(STATUS_DESTROY_CONFIRMED, true);
  return true;
}

}  // namespace

// The hint has to come right before the selection, because it sets the prompt that the selection
// shows.
Group Select(Player chooser, StringId prompt, const Query& query, int min, std::optional<int> max) {
  Duel::Hint(HINT_SELECTMSG, chooser, prompt);
  return Duel::SelectMatchingCard(chooser, query, min, max);
}

Group Select(Player chooser, StringId prompt, const Group& cards, int min, std::optional<int> max) {
  Duel::Hint(HINT_SELECTMSG, chooser, prompt);
  return cards.Select(chooser, min, max);
}

Card SelectOne(Player chooser, StringId prompt, const Query& query) {
  return Select(chooser, prompt, query).GetFirst();
}

Card SelectOne(Player chooser, StringId prompt, const Group& cards) {
  return Select(chooser, prompt, cards).GetFirst();
}

// The extra test applies only outside a probe, so a probe can succeed on a card that the later
// selection then refuses.
Query GraveGuarded(const Call& call, const Query& query) {
  return call.IsProbe() ? query : query.Where(aux::NecroValleyFilter());
}

bool AskFollowUp(Player player, StringId question) {
  if (!Duel::SelectYesNo(player, question)) return false;
  // Separates what follows from what was done before, so that the two do not count as
  // simultaneous. A refusal makes no break.
  Duel::BreakEffect();
  return true;
}

Card SelectFollowUp(Player chooser, StringId prompt, const Query& query) {
  Card card = SelectOne(chooser, prompt, query);
  if (card) Duel::BreakEffect();
  return card;
}

Card OfferFollowUp(Player chooser, StringId question, StringId prompt, const Query& query) {
  // The question is put only when some card matches, so a yes never leads to an empty choice from
  // the start.
  if (!Duel::IsExistingMatchingCard(query) || !Duel::SelectYesNo(chooser, question)) return {};
  return SelectFollowUp(chooser, prompt, query);
}

// Unlike the check in Target, this makes no exception for effects that start by themselves: too
// few cards always throws.
Group Found(const Group& cards, int min) {
  if (cards.size() < min) NothingFound();
  return cards;
}

Card Found(Card card) {
  if (!card) NothingFound();
  return card;
}

void NothingFound() { throw NothingToTarget(); }

// With chkc set the question is whether that one card is a legal target, and the count plays no
// part. Otherwise enough targets must exist.
bool CanTarget(const Call& call, const Query& query, int count) {
  return call.chkc ? query.Matches(call.chkc) : Duel::IsExistingTarget(query, count);
}

// Room is left out when a single card is judged, since free zones say nothing about whether that
// card is a legal target.
bool CanTargetWithRoom(const Call& call, const Query& query, int count) {
  return (call.chkc || CanSummonAtOnce(call.tp, count)) && CanTarget(call, query, count);
}

Group Target(Player chooser, StringId prompt, const Query& query, int min, std::optional<int> max) {
  Duel::Hint(HINT_SELECTMSG, chooser, prompt);
  Group targets = Duel::SelectTarget(chooser, query, min, max);
  // Example: with min 1 and nothing to choose, an optional effect throws here, while a forced
  // trigger gets the empty group back.
  StopIfShort(targets, min);
  return targets;
}

bool TargetAndDeclare(const Call& call, Category category, StringId prompt, const Query& query,
                      int min, std::optional<int> max, Player declared) {
  // The probe asks for min targets; max matters only for the selection.
  if (call.IsProbe()) return CanTarget(call, query, min);
  Group targets = Target(call.tp, prompt, query, min, max);
  // Declared after the choice, so that the info holds the very cards that were targeted.
  if (category != CATEGORY_NONE) Duel::SetOperationInfo(category, TheCards(targets, declared));
  return true;
}

bool TargetAndDeclareForPlayer(const Call& call, Category category, StringId prompt,
                               const Query& query) {
  if (call.IsProbe()) return CanTarget(call, query);
  Duel::SetOperationInfo(category, TheCards(Target(call.tp, prompt, query), call.tp));
  return true;
}

bool TargetOneOnEachSide(const Call& call, Category category, StringId prompt, const Query& query) {
  // Whether a card fits depends on its partner, so no single card is accepted as a replacement
  // target.
  if (call.chkc) return false;
  Group candidates = Duel::GetTargetGroup(query);
  // The check compares controllers, so that two cards of the same player do not make a pair.
  Pick pair = {.min = 2, .check = aux::dpcheck(&Card::GetControler), .hint = prompt};
  if (call.IsProbe()) return aux::CanSelectGroup(candidates, pair);
  Group targets = aux::SelectUnselectGroup(call.tp, candidates, pair);
  StopIfShort(targets, pair.min);
  // SelectUnselectGroup only picks cards; this ties them to the link as its targets.
  Duel::SetTargetCard(targets);
  return Declare(call, category, TheCards(targets));
}

namespace {

// The probe says yes even with no target in sight, and an empty selection does not stop the
// effect. declares_none decides whether the category is still declared when nothing was chosen.
bool TargetAnyOf(const Call& call, Category category, StringId prompt, const Query& query,
                 Player declared, bool declares_none) {
  if (call.IsProbe()) return !call.chkc || query.Matches(call.chkc);
  Duel::Hint(HINT_SELECTMSG, call.tp, prompt);
  Group target = Duel::SelectTarget(call.tp, query, 1, 1);
  if (category != CATEGORY_NONE && (declares_none || !target.empty())) {
    Duel::SetOperationInfo(category, TheCards(target, declared));
  }
  return true;
}

}  // namespace

bool TargetIfAny(const Call& call, Category category, StringId prompt, const Query& query,
                 Player declared) {
  return TargetAnyOf(call, category, prompt, query, declared, true);
}

bool TargetAndDeclareIfAny(const Call& call, Category category, StringId prompt, const Query& query,
                           Player declared) {
  return TargetAnyOf(call, category, prompt, query, declared, false);
}

// The query is narrowed where it lies, and its test reads the call and the options where they lie,
// so that a probe copies no query and takes no room for the test; the query is used up before
// this returns.
bool TargetToSummon(const Call& call, Query query, const SummonOptions& options, Player declared) {
  struct Summoning {
    const Call& call;
    const SummonOptions& options;
  } summoning{call, options};
  auto summonable = [&summoning](Card c) {
    return c.IsCanBeSpecialSummoned(summoning.call.e, summoning.call.tp, summoning.options);
  };
  return TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON,
                          std::move(query).Where(summonable), 1, 1, declared);
}

// For effects that do not target: the probe looks for one matching card, and the declaration names
// only the places and a count of 1, since the card is chosen on resolution.
bool FindOrDeclare(const Call& call, Category category, const Query& query,
                   std::optional<Player> declared) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(query);
  // The query's places are relative to its player. Places on the own side alone declare that
  // player, on the opposing side alone the opponent, and on both sides PLAYER_EITHER. An explicit
  // player overrides all of this.
  Player whose = query.own ? query.player : query.player.Opponent();
  if (query.own && query.opposing) whose = PLAYER_EITHER;
  return Declare(call, category,
                 CardsFrom(1, declared.value_or(whose), query.own | query.opposing));
}

bool FindToSummon(const Call& call, const Query& query, std::optional<Player> declared) {
  // Room is asked for in the probe alone; the operation has to ask again, as zones may have filled
  // by then.
  if (call.IsProbe() && !HasRoomFor(call, {})) return false;
  return FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, query, declared);
}

bool FindToSummonInFreedZone(const Call& call, const Query& query, std::optional<Player> declared) {
  // Differs from FindToSummon by counting the zone that this card itself would give up.
  if (call.IsProbe() && !HasRoomWithoutSelf(call)) return false;
  return FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, query, declared);
}

// Returns true in either case, so that a target function can end with it. A probe records nothing.
bool Declare(const Call& call, Category category, const OperationInfo& info) {
  if (!call.IsProbe()) Duel::SetOperationInfo(category, info);
  return true;
}

// Stores the player and the amount in the link, where DamageTargetPlayer, RecoverTargetPlayer and
// DrawTargetPlayer read them. It gets no call and writes each time, so use it after the probe has
// been answered.
bool AimAtPlayer(Category category, Player player, int amount) {
  Duel::SetTargetPlayer(player);
  Duel::SetTargetParam(amount);
  Duel::SetOperationInfo(category, Amount(player, amount));
  return true;
}

bool DeclareCardName(const Call& call, Passcode id, std::vector<std::int64_t> filter) {
  if (call.IsProbe()) return Duel::CanAnnounceCard(filter);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CODE);
  Module& module = *Duel::GetMetatable(id);
  // The filter moves into the module's table, where it outlasts this call. From here on the
  // parameter is spent, so the announcement reads the module's copy.
  module.announce_filter = std::move(filter);
  Duel::SetTargetParam(Duel::AnnounceCard(call.tp, module.announce_filter));
  Duel::SetOperationInfo(CATEGORY_ANNOUNCE, {.player = call.tp, .param = ANNOUNCE_CARD_FILTER});
  return true;
}

bool DeclareSelf(const Call& call, Category category, Player player) {
  Duel::SetOperationInfo(category, TheCards(call.Handler(), player));
  return true;
}

Card RelatedTarget(const Call& call) { return IfRelated(Duel::GetFirstTarget(), call); }

Card FaceupTarget(const Call& call) { return IfFaceup(RelatedTarget(call)); }

// Finds the card through the declaration of a category instead of the order of targets, which
// tells the targets apart when a link has several for different purposes. Empty when the category
// was not declared or the card is no longer related.
Card DeclaredTarget(const Call& call, Category category) {
  std::optional<OperationInfo> declared = Duel::GetOperationInfo(0, category);
  return declared ? IfRelated(declared->cards.GetFirst(), call) : Card();
}

Card RelatedSelf(const Call& call) { return IfRelated(call.Handler(), call); }

Card FaceupSelf(const Call& call) { return IfFaceup(RelatedSelf(call)); }

int DestroyTargets(const Call& call) {
  return Duel::Destroy(Duel::GetTargetCards(call.e), REASON_EFFECT);
}

int SendTargetsToHand(const Call& call) {
  return Duel::SendtoHand(Duel::GetTargetCards(call.e), REASON_EFFECT);
}

int BanishTargets(const Call& call) {
  return Duel::Remove(Duel::GetTargetCards(call.e), POS_FACEUP, REASON_EFFECT);
}

int DestroySelf(const Call& call) {
  Card c = RelatedSelf(call);
  return c ? Duel::Destroy(c, REASON_EFFECT) : 0;
}

int SSetTarget(const Call& call) {
  // Gives 0 both for a lost target and for one that cannot be Set at this moment.
  Card target = RelatedTarget(call);
  return target && target.IsSSetable() ? Duel::SSet(call.tp, target) : 0;
}

// Player and amount come from the link and are not worked out again, so a change made to the
// link's target player or parameter takes effect. The two functions below do the same.
int DamageTargetPlayer() {
  LinkInfo link = Duel::GetChainInfo();
  return Duel::Damage(link.target_player, link.target_param, REASON_EFFECT);
}

int RecoverTargetPlayer() {
  LinkInfo link = Duel::GetChainInfo();
  return Duel::Recover(link.target_player, link.target_param, REASON_EFFECT);
}

int DrawTargetPlayer() {
  LinkInfo link = Duel::GetChainInfo();
  return Duel::Draw(link.target_player, link.target_param, REASON_EFFECT);
}

int AddToHand(Player player, const Query& query, int min, std::optional<int> max) {
  return AddToHand(player, Select(player, HINTMSG_ATOHAND, query, min, max));
}

// Shows the group to the opponent whatever SendtoHand reports, in contrast to AddToHandShownIfAny.
// An empty group ends early, with nothing shown.
int AddToHand(Player player, const Group& cards) {
  if (cards.empty()) return 0;
  int moved = Duel::SendtoHand(cards, REASON_EFFECT);
  Duel::ConfirmCards(player.Opponent(), cards);
  return moved;
}

int AddToHandShownIfAny(Player player, const Group& cards) {
  if (cards.empty()) return 0;
  int moved = Duel::SendtoHand(cards, REASON_EFFECT);
  // A moved card need not have ended up in the hand, so the location is checked as well. One card
  // in the hand is enough for the whole group to be shown.
  if (moved > 0 && cards.IsExists([](Card c) { return c.IsLocation(LOCATION_HAND); })) {
    Duel::ConfirmCards(player.Opponent(), cards);
  }
  return moved;
}

int OfferToHand(Player player, StringId question, const Query& query) {
  if (!Duel::IsExistingMatchingCard(query) || !Duel::SelectYesNo(player, question)) return 0;
  return AddToHand(player, query);
}

Card SearchOne(Player player, const Query& query) {
  Card card = SelectOne(player, HINTMSG_ATOHAND, query);
  if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return {};
  // The card is returned only if it really lies in the hand, so a caller can make its next step
  // depend on the result.
  if (!card.IsLocation(LOCATION_HAND)) return {};
  Duel::ConfirmCards(player.Opponent(), card);
  return card;
}

Filter AbleToHandOrSummon(const Call& call, const SummonOptions& options) {
  // Room is measured once, as the filter is made, and not again for each card. Make a new filter
  // after anything that fills or frees a zone.
  return [room = HasRoomFor(call, options), summonable = Summonable(call, options)](Card c) {
    return c.IsAbleToHand() || (room && summonable(c));
  };
}

// The lambdas refer to the arguments by reference, which holds because ToHandOrElse runs them
// before it returns. True means the card went to the hand; a summon gives false.
bool ToHandOrSummon(const Call& call, Card card, StringId summon_text,
                    const SummonOptions& options) {
  auto possible = [&](Card c) {
    return HasRoomFor(call, options) && c.IsCanBeSpecialSummoned(call.e, call.tp, options);
  };
  auto summon = [&](Card c) { Duel::SpecialSummon(c, call.tp, options); };
  return aux::ToHandOrElse(card, call.tp, {possible, summon, summon_text});
}

// Returns the monster that was chosen, which does not tell whether its summon went through.
Card NormalSummonOne(Player player, const Query& query) {
  Card monster = SelectOne(player, HINTMSG_SUMMON, query);
  if (monster) Duel::Summon(player, monster);
  return monster;
}

bool HasRoom(Player player, int monsters) {
  return Duel::GetLocationCount(player, LOCATION_MZONE) >= monsters;
}

// Before a cost is paid, a cost that leaves room answers for it.
bool HasRoomFor(const Call& call, const SummonOptions& options) {
  Player player = options.to.IsReal() ? options.to : call.tp;
  // Applies only to the player's own field and only in a probe. Example: with no free zone and a
  // cost tagged COST_LEAVES_ROOM the probe passes, but once the cost is paid the zones are counted
  // for real.
  if (call.IsProbe() && player == call.tp && (call.e.GetCost().tags() & COST_LEAVES_ROOM)) {
    return true;
  }
  return HasRoom(player);
}

// The effect asked about bars Special Summoning two or more monsters at the same time. Summoning
// one is unaffected, which is why the users of this test compare their count with 1 or 2.
bool IsOneAtATime(Player player) {
  return static_cast<bool>(Duel::IsPlayerAffectedByEffect(player, CARD_BLUEEYES_SPIRIT));
}

bool HasRoomWithoutSelf(const Call& call) {
  // A card in a Main Monster Zone vacates it, so no other free zone is needed: with none free, 0
  // >= 0 holds, while from the hand 0 >= 1 fails.
  return HasRoom(call.tp, call.Handler().IsInMainMZone() ? 0 : 1);
}

bool CanSummonAtOnce(Player player, int monsters) {
  return MostAtOnce(player, monsters) == monsters;
}

// Example: 3 wanted with 2 free zones gives 2, or 1 while only one at a time is allowed. The test
// for more than 1 leaves a result of 0 as it is, so full zones are not turned into one summon.
int MostAtOnce(Player player, int wanted) {
  int most = std::min(wanted, Duel::GetLocationCount(player, LOCATION_MZONE));
  return most > 1 && IsOneAtATime(player) ? 1 : most;
}

// Copies the effect, the player and the options instead of referring to the call, so the filter
// may outlive it.
Filter Summonable(const Call& call, const SummonOptions& options) {
  return [e = call.e, tp = call.tp, options](Card c) {
    return c.IsCanBeSpecialSummoned(e, tp, options);
  };
}

bool CanSummonSelf(const Call& call, const SummonOptions& options) {
  return HasRoomFor(call, options) &&
         call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, options);
}

bool SummonSelf(const Call& call) { return SummonSelfWith(call, {}); }

// Does not ask about room; the number that SpecialSummon reports decides.
bool SummonSelfWith(const Call& call, const SummonOptions& options) {
  return RelatedSelf(call) && Duel::SpecialSummon(call.Handler(), call.tp, options) > 0;
}

bool SummonTarget(const Call& call) {
  Card monster = RelatedTarget(call);
  return monster && Duel::SpecialSummon(monster, call.tp) > 0;
}

Card SummonOne(const Call& call, const Query& query, const SummonOptions& options) {
  // Asked before the selection, so that the player does not pick a monster that has nowhere to go.
  if (!HasRoomFor(call, options)) return {};
  Card monster = SelectOne(call.tp, HINTMSG_SPSUMMON, query.Where(Summonable(call, options)));
  return monster && Duel::SpecialSummon(monster, call.tp, options) > 0 ? monster : Card();
}

// Summons the monsters one step at a time and closes them as a single summon. arrival runs only
// for a monster whose step succeeded, and before the summon is complete, so what it applies is in
// place when the monster counts as summoned. SpecialSummonComplete must follow the steps, and
// gives the number summoned.
int SummonTogether(const Call& call, const Group& monsters, const Arrival& arrival,
                   const SummonOptions& options) {
  for (Card monster : monsters) {
    if (Duel::SpecialSummonStep(monster, call.tp, options)) arrival(call.Handler(), monster);
  }
  return Duel::SpecialSummonComplete();
}

Card SummonOneWith(const Call& call, const Query& query, const Arrival& arrival,
                   const SummonOptions& options) {
  if (!HasRoomFor(call, options)) return {};
  Card monster = SelectOne(call.tp, HINTMSG_SPSUMMON, query.Where(Summonable(call, options)));
  return SummonTogether(call, monster, arrival, options) > 0 ? monster : Card();
}

bool SummonTargetWith(const Call& call, const Arrival& arrival, const SummonOptions& options) {
  return SummonTogether(call, RelatedTarget(call), arrival, options) > 0;
}

bool CanSummonOne(const Call& call, const Query& query, const SummonOptions& options) {
  return HasRoomFor(call, options) &&
         Duel::IsExistingMatchingCard(query.Where(Summonable(call, options)));
}

// All or nothing: when the remaining targets do not fit at the same time, the group is empty
// instead of cut down. With no targets left it is empty as well.
Group TargetsWithRoom(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  return CanSummonAtOnce(call.tp, targets.size()) ? targets : Group();
}

bool CanMakeTokens(Player player, const Duel::MonsterData& token, int count,
                   const SummonOptions& options) {
  // The one-at-a-time limit matters only from two tokens up. Zones are counted on the field the
  // tokens go to, and the token's data is passed because there is no token card to ask yet.
  return (count < 2 || !IsOneAtATime(player)) &&
         HasRoom(options.to.IsReal() ? options.to : player, count) &&
         Duel::IsPlayerCanSpecialSummonMonster(player, token, options);
}

void DeclareTokens(Player player, int count) {
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = count, .player = player});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = count, .player = player});
}

void DeclareTokens(int count) { DeclareTokens(PLAYER_0, count); }

// Here only the summon names the player; the token entry keeps its default.
void DeclareTokensSummonedBy(Player player, int count) {
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = count});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = count, .player = player});
}

int MakeTokens(Player player, Passcode token, int count, const SummonOptions& options,
               const std::function<void(Card)>& each) {
  for (int i = 0; i < count; ++i) {
    Card made = Duel::CreateToken(player, token);
    // each runs between a successful step and the completion, like arrival in SummonTogether, and
    // may be empty.
    if (Duel::SpecialSummonStep(made, player, options) && each) each(made);
  }
  return Duel::SpecialSummonComplete();
}

// Differs from SwitchPosition only for a face-down Attack Position monster: here it goes to
// face-down Defense, there to face-up Attack.
int ChangeBattlePosition(const Group& monsters) {
  return Duel::ChangePosition(monsters, {.faceup_attack = POS_FACEUP_DEFENSE,
                                         .facedown_attack = POS_FACEDOWN_DEFENSE,
                                         .faceup_defense = POS_FACEUP_ATTACK,
                                         .facedown_defense = POS_FACEUP_ATTACK});
}

int SwitchPosition(const Group& monsters) {
  return Duel::ChangePosition(monsters, {.faceup_attack = POS_FACEUP_DEFENSE,
                                         .facedown_attack = POS_FACEUP_ATTACK,
                                         .faceup_defense = POS_FACEUP_ATTACK,
                                         .facedown_defense = POS_FACEUP_ATTACK});
}

Card PlaceOnTop(Player player, StringId prompt, const Query& query) {
  Card card = SelectOne(player, prompt, query);
  if (!card) return {};
  // The shuffle must come before the move, or it would take the card off the top again. When no
  // card was chosen, the Deck is left unshuffled.
  Duel::ShuffleDeck(player);
  Duel::MoveSequence(card, SEQ_DECKTOP);
  Duel::ConfirmDecktop(player, 1);
  return card;
}

int ReturnToDeck(Player player, const Group& cards) {
  Duel::SendtoDeck(cards, SEQ_DECKTOP, REASON_EFFECT);
  // The operated group holds what was really moved, which can be fewer cards than were passed in.
  Group moved = Duel::GetOperatedGroup();
  // Cards that went to the Extra Deck are counted but call for no shuffle: one card to each Deck
  // shuffles and gives 2, two to the Extra Deck give 2 without a shuffle.
  if (moved.IsExists([](Card c) { return c.IsLocation(LOCATION_DECK); })) Duel::ShuffleDeck(player);
  return moved.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); });
}

// source owns the effect and card carries it. The effect is already registered when it is
// returned.
Effect Give(Card source, Card card, Code code, Callback value, ResetFlags reset,
            EffectFlag property) {
  return SingleEffect(source, code)
      .SetProperty(property)
      .SetValue(value)
      .SetReset(reset)
      .RegisterOn(card);
}

Effect GivePiercing(Card source, Card monster, ResetFlags reset, EffectFlag property) {
  return SingleEffect(source, EFFECT_PIERCE)
      .SetDescription(kPiercingText)
      .SetProperty(property | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(reset)
      .RegisterOn(monster);
}

// One effect covers battle, and its clone covers card effects with the same owner, hint and reset.
void MakeIndestructible(Card source, Card card, StringId hint, ResetFlags reset,
                        EffectFlag property) {
  SingleEffect(source, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetDescription(hint)
      .SetProperty(property | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(reset)
      .RegisterOn(card)
      .Clone()
      .SetCode(EFFECT_INDESTRUCTABLE_EFFECT)
      .RegisterOn(card);
}

void NegateMonster(Card source, Card monster, ResetFlags reset) {
  Give(source, monster, EFFECT_DISABLE, {}, reset);
  Give(source, monster, EFFECT_DISABLE_EFFECT, {}, reset);
}

void NegateWithLinks(Card source, Card monster, ResetFlags reset, EffectFlag property) {
  // Deals with links that the monster already has on the chain; the two effects below cover what
  // comes after.
  Duel::NegateRelatedChain(monster, RESET_TURN_SET);
  Give(source, monster, EFFECT_DISABLE, {}, reset, property);
  Give(source, monster, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, reset, property);
}

void NegateOnArrival(Card source, Card monster) { NegateMonster(source, monster); }

void ForceNegateOnArrival(Card source, Card monster) {
  for (EffectCode code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
    // Forced registration puts the effect even on a monster that is unaffected by card effects.
    monster.RegisterEffect(SingleEffect(source, code).SetReset(RESET_EVENT | RESETS_STANDARD),
                           /*forced=*/true);
  }
}

namespace {

Effect BanishedOnLeaving(Card source) {
  return SingleEffect(source, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetDescription(kBanishedOnLeavingText)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(LOCATION_REMOVED)
      .SetReset(RESET_EVENT | RESETS_REDIRECT);
}

}  // namespace

Effect BanishOnLeaving(Card source, Card monster) {
  Effect redirect = BanishedOnLeaving(source);
  monster.RegisterEffect(redirect, /*forced=*/true);
  return redirect;
}

// Registers without force, so a card that is unaffected by the source's effects does not take the
// redirection. The effect is returned either way.
Effect BanishOnLeavingUnlessUnaffected(Card source, Card card) {
  Effect redirect = BanishedOnLeaving(source);
  card.RegisterEffect(redirect);
  return redirect;
}

bool TargetToEquipSelf(const Call& call, const Query& monsters) {
  // A single card is judged before anything else, so the test for the activation type applies only
  // when the link is being started.
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsExistingTarget(monsters);
  }
  Target(call.tp, HINTMSG_EQUIP, monsters);
  return DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
}

Card EquipSelfToTarget(const Call& call, const Filter& still_fits) {
  Card c = RelatedSelf(call);
  // The card must still be in the Spell & Trap Zone and not already bound to leave it; otherwise
  // there is nothing to equip and nothing to undo.
  if (!c || !c.IsLocation(LOCATION_SZONE) || c.IsStatus(STATUS_LEAVE_CONFIRMED)) return {};
  Card monster = FaceupTarget(call);
  // The target is judged again, as it may have changed since it was chosen; still_fits sees only a
  // face-up, related monster.
  if (monster && still_fits(monster) && Duel::Equip(call.tp, c, monster)) return monster;
  // With no monster to hold on to, the card gives up staying on the field and goes to the
  // Graveyard like any other resolved Spell.
  c.CancelToGrave(false);
  return {};
}

Effect LimitEquip(Card equip, Callback admits) {
  return Give(equip, equip, EFFECT_EQUIP_LIMIT, admits, RESET_EVENT | RESETS_STANDARD,
              EFFECT_FLAG_CANNOT_DISABLE);
}

// The monster is passed as the source, which makes it the effect's owner. The test compares with
// that owner, so the card can be equipped to this monster alone and no label is needed.
Effect LimitEquipTo(Card equip, Card monster) {
  auto is_owner = [](Effect e, Card c) { return c == e.GetOwner(); };
  return Give(monster, equip, EFFECT_EQUIP_LIMIT, is_owner, RESET_EVENT | RESETS_STANDARD,
              EFFECT_FLAG_CANNOT_DISABLE);
}

bool TargetToSummonAndEquipSelf(const Call& call, const Query& monsters) {
  // Only monsters that can be summoned are offered, and the summon goes with the target while the
  // equip goes with this card itself.
  Query summonable = monsters.Where(Summonable(call));
  if (call.IsProbe()) return CanTargetWithRoom(call, summonable);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         TheCards(Target(call.tp, HINTMSG_SPSUMMON, summonable)));
  return DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
}

void DestroyTargetAfterLeaving(Card c, DoomedTest also) {
  // A card that has left the field is no longer negated and has a new field id, so both are noted
  // beforehand.
  Effect record =
      Watcher(c, EVENT_LEAVE_FIELD_P)
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
          .SetOperation([](const Call& call) {
            // Label 0 notes whether the card was negated and label 1 its field id; the destruction
            // reads them by these positions.
            call.e.SetLabels({call.Handler().IsDisabled(), call.Handler().GetRealFieldID()});
          })
          .Register();
  auto destroy = [also](const Call& call) {
    Effect left = call.e.GetLabelObject<Effect>();
    // A card that was negated as it left does not take its monster along.
    if (left.GetLabel(0) != 0) return;
    Card monster = call.Handler().GetFirstCardTarget();
    // The optional test gets the monster and the noted field id, since the card's present id is
    // already another one.
    if (monster && monster.IsLocation(LOCATION_MZONE) && (!also || also(monster, left.GetLabel(1))))
      Duel::Destroy(monster, REASON_EFFECT);
  };
  // The label object is the link between the two watchers: through it the second finds what the
  // first has noted.
  Watcher(c, EVENT_LEAVE_FIELD).SetOperation(destroy).SetLabelObject(record).Register();
}

// Writes the card's field id at the given label and leaves the others alone: labels {5} with index
// 2 become {5, 0, id}. An empty card clears the object but not the labels. There is one label
// object, so keeping a second card replaces the first.
Effect Keep(Effect keeper, Card card, int index) {
  if (!card) return keeper.ClearLabelObject();
  std::vector<int> labels = keeper.GetLabels();
  if (static_cast<int>(labels.size()) <= index) labels.resize(index + 1);
  labels[index] = card.GetRealFieldID();
  return keeper.SetLabels(labels).SetLabelObject(card);
}

// A card that left and came back has a new field id, so it no longer counts as the kept one.
Card StillKept(Effect keeper, int index) {
  Card card = keeper.GetLabelObject<Card>();
  return card && card.GetRealFieldID() == keeper.GetLabel(index) ? card : Card();
}

namespace {

// What a condition kept of one event's cards for one effect, each card with the field id that it
// had then: the event's cards as the condition first saw them, and those of them that passed.
struct KeptOfEvent {
  Effect effect;
  // 0 means that the call named no event.
  int event_id = 0;
  int turn = 0;  // the turn of the event
  // Stays as first noted; a later question about the same event is limited to these cards.
  std::vector<std::pair<Card, int>> seen;
  // Replaced whenever a later question passes some cards, so it can shrink while passed stays the
  // same.
  std::vector<std::pair<Card, int>> kept;
  // Includes the cards that failed the test.
  std::vector<std::pair<Card, Passcode>> codes;  // the code that each of the event's cards bore
  int passed = 0;                                // as the event's cards were first seen
  // For an answer that asks a fact again as it is offered: the fact, and those of the kept cards
  // that met it at the event, which is what a card that has moved on since still tells.
  EventCardTest fact;
  std::vector<std::pair<Card, int>> met;
};

// The library's own, so that nothing that a card writes in its effect's labels touches it.
struct KeptEvents {
  std::vector<KeptOfEvent> records;
};

bool Unmoved(const std::pair<Card, int>& card) {
  return card.first.GetRealFieldID() == card.second;
}

bool HoldsUnmoved(const std::vector<std::pair<Card, int>>& cards, Card card) {
  return std::ranges::any_of(cards, [card](const std::pair<Card, int>& kept) {
    return kept.first == card && Unmoved(kept);
  });
}

// The effect and the event id together are the key. The pointer leads into the vector, so do not
// hold it across anything that adds or erases records.
KeptOfEvent* RecordOf(const Call& call) {
  for (KeptOfEvent& record : Duel::State<KeptEvents>().records) {
    if (record.effect == call.e && record.event_id == call.event_id) return &record;
  }
  return nullptr;
}

std::vector<std::pair<Card, int>> WithFieldIds(const Group& cards) {
  std::vector<std::pair<Card, int>> ids;
  for (Card c : cards) ids.emplace_back(c, c.GetRealFieldID());
  return ids;
}

// Example: an event moves A, B and C, and A and B pass. All three are seen, two are kept and
// passed is 2. If A moves on and the condition is asked again, only B and C are judged; B is kept,
// and passed remains 2.
bool KeepOfEvent(const Call& call, const Group& cards, const Filter& test) {
  // A call that names no event is told from another by nothing: each is asked as new.
  KeptOfEvent* record = call.event_id != 0 ? RecordOf(call) : nullptr;
  // Asked again about the same event, the condition judges only the cards that have not moved
  // since it first saw them: one that has moved on tells of that later move.
  const Group judged =
      record ? cards.Filter([record](Card c) { return HoldsUnmoved(record->seen, c); }) : cards;
  const Group passed = judged.Filter(test);
  // Returns before anything is written, so an earlier record of the event stays as it was.
  if (passed.empty()) return false;
  if (record) {
    record->kept = WithFieldIds(passed);
    return true;
  }
  // A record lasts while a trigger or answer of its event may still be activated or resolve,
  // even once all of its cards have moved on: it still counts them and knows their names, and a
  // condition asked again about its event must not judge their later moves. No chain outlasts its
  // turn, so records of an earlier turn are spent.
  const int turn = Duel::GetTurnCount();
  std::vector<KeptOfEvent>& records = Duel::State<KeptEvents>().records;
  // Also drops a record with the same key. That happens for event id 0, where the lookup above was
  // skipped and an old record may still be there.
  std::erase_if(records, [&call, turn](const KeptOfEvent& old) {
    bool replaced = old.effect == call.e && old.event_id == call.event_id;
    return replaced || old.turn != turn;
  });
  std::vector<std::pair<Card, Passcode>> codes;
  // Taken for all of the event's cards now, because a card may bear another name once it has
  // moved.
  for (Card c : cards) codes.emplace_back(c, c.GetCode());
  records.push_back({call.e, call.event_id, turn, WithFieldIds(cards), WithFieldIds(passed),
                     std::move(codes), static_cast<int>(passed.size())});
  return true;
}

}  // namespace

bool KeepEventCards(const Call& call, const Filter& test) {
  return KeepOfEvent(call, call.eg, test);
}

bool KeepBattleTarget(const Call& call) {
  Card target = call.Handler().GetBattleTarget();
  // The battle target need not be among the event's cards, so it is passed as a group of its own
  // with a test that accepts anything.
  return target && KeepOfEvent(call, Group(target), [](Card) { return true; });
}

// Reads the battle target afresh and accepts it only if it has not moved since KeepBattleTarget
// noted it.
Card KeptBattleTarget(const Call& call) {
  Card target = call.Handler().GetBattleTarget();
  return target ? KeptEventCards(call, Group(target)).GetFirst() : Card();
}

Group KeptEventCards(const Call& call, const Group& cards) {
  const KeptOfEvent* record = RecordOf(call);
  if (!record) return {};
  return cards.Filter([record](Card c) { return HoldsUnmoved(record->kept, c); });
}

// Counts the cards that passed at first, including those that have moved on. For the ones still in
// place use KeptEventCards.
int CountKeptEventCards(const Call& call) {
  const KeptOfEvent* record = RecordOf(call);
  return record ? record->passed : 0;
}

// 0 when the event has no record for this effect, or when the card was not among its cards.
Passcode KeptEventCode(const Call& call, Card card) {
  const KeptOfEvent* record = RecordOf(call);
  if (!record) return 0;
  for (const auto& [seen, code] : record->codes) {
    if (seen == card) return code;
  }
  return 0;
}

void KeepEventCardsFor(Effect answer, EventCardTest test) {
  KeepEventCardsFor(answer, std::move(test), {});
}

namespace {

void KeepEventCardsAt(Effect answer, Code code, EventCardTest test, EventCardTest fact) {
  // A continuous effect of the event's code runs as the event happens, before any trigger that
  // answers it is activated.
  Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS)
      .SetCode(code)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation([answer, test = std::move(test), fact = std::move(fact)](const Call& call) {
        // Rewrites the call as the answer's own, with the answer's effect and player, so the
        // record is filed under the key that the answer's condition will look up.
        Call asked = call.With(answer);
        asked.tp = answer.GetHandlerPlayer();
        const Player tp = asked.tp;
        if (!KeepOfEvent(asked, asked.eg, [&test, tp](Card c) { return test(c, tp); })) return;
        KeptOfEvent* record = RecordOf(asked);
        if (!record || !fact) return;
        record->fact = fact;
        // Cleared first, because the record may be one that an earlier question about the same
        // event had filled.
        record->met.clear();
        for (const auto& kept : record->kept) {
          if (fact(kept.first, tp)) record->met.push_back(kept);
        }
      })
      .RegisterFor(PLAYER_0);
}

}  // namespace

void KeepEventCardsFor(Effect answer, EventCardTest test, EventCardTest fact) {
  KeepEventCardsAt(answer, answer.GetCode(), std::move(test), std::move(fact));
}

// For an answer whose own code is not that of the event to be watched.
void KeepEventCardsFor(Effect answer, EventCode code, EventCardTest test) {
  KeepEventCardsAt(answer, code, std::move(test), {});
}

namespace {

// Whether a kept card counts for the answer as it is asked now (see KeepEventCardsFor).
bool CountsAsOffered(const KeptOfEvent& record, const std::pair<Card, int>& kept, Player tp) {
  if (!record.fact) return true;
  // A card still in place is asked again, as its state may have changed. One that has moved is
  // judged by what held at the event, found by card and noted field id together.
  if (Unmoved(kept)) return record.fact(kept.first, tp);
  return std::ranges::find(record.met, kept) != record.met.end();
}

}  // namespace

int CountEventCardsAsOffered(const Call& call) {
  const KeptOfEvent* record = RecordOf(call);
  if (!record) return 0;
  // Without a fact nothing is asked again. With one, a moved card that met it at the event still
  // counts, and a card in place that no longer meets it does not.
  if (!record->fact) return record->passed;
  return static_cast<int>(std::ranges::count_if(
      record->kept, [&](const auto& kept) { return CountsAsOffered(*record, kept, call.tp); }));
}

Group EventCardsAsOffered(const Call& call, const Group& cards) {
  const KeptOfEvent* record = RecordOf(call);
  if (!record) return {};
  return cards.Filter([&](Card c) {
    return std::ranges::any_of(record->kept, [&](const std::pair<Card, int>& kept) {
      // Leaves out cards that have moved, so this group can be smaller than the number from
      // CountEventCardsAsOffered.
      return kept.first == c && Unmoved(kept) && CountsAsOffered(*record, kept, call.tp);
    });
  });
}

Effect LockPlayer(const Call& call, Code code, StringId description, EffectFlag property) {
  // A text is shown only with the client hint flag, so giving one turns the flag on.
  if (description != STRING_NONE) property |= EFFECT_FLAG_CLIENT_HINT;
  return PlayerEffect(call.Handler(), code, Side::You)
      .SetDescription(description)
      .AddProperty(property)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

Effect LockSpecialSummons(const Call& call, Filter forbidden, StringId description,
                          EffectFlag property) {
  return LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, description, property)
      .SetTarget(aux::TargetBoolFunction(forbidden));
}

// The label holds the chosen monster's field id, and any monster on your side with another id is
// barred, including one that arrives later. The chosen monster loses its exemption if it leaves
// and returns.
Effect SwearOnlyAttacker(const Call& call, Card monster) {
  return FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetProperty(EFFECT_FLAG_OATH)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(monster.GetFieldID())
      .SetTarget([](Effect e, Card other) { return other.GetFieldID() != e.GetLabel(); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

Effect ForbidDirectAttack(Card source, Card monster) {
  return SingleEffect(source, EFFECT_CANNOT_DIRECT_ATTACK)
      .SetDescription(kNoDirectAttackText)
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(monster);
}

Player BattleSideOf(Card monster) {
  // Must come first: a player without a battling monster would otherwise match an empty card.
  if (!monster) return PLAYER_NONE;
  for (Player player : BOTH_PLAYERS) {
    if (Duel::GetBattleMonster(player) == monster) return player;
  }
  return PLAYER_NONE;
}

void EndBattlePhase(Player turn_player) {
  Duel::SkipPhase(turn_player, PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
}

// When the phase is already under way, its own end uses up the first of two resets and the next
// one the second. The condition keeps the rule idle until the turn changes: set in turn 5, it
// starts to apply in turn 6. The effect's label and condition are taken for this, so the rule
// cannot use them itself.
Effect ForNextPhase(Effect rule, ResetFlags reset, bool under_way) {
  if (!under_way) return rule.SetReset(reset);
  return rule.SetLabel(Duel::GetTurnCount())
      .SetCondition([](Effect e) { return Duel::GetTurnCount() != e.GetLabel(); })
      .SetReset(reset, 2);
}

Effect BanishFromGraveInstead(Card c, std::function<bool(Effect, Card)> protects, CountCode count,
                              StringId description) {
  auto target = [protects](const Call& call) {
    // The probe asks that this card can be banished and that at least one of the cards about to be
    // destroyed is protected. After that the player's answer decides whether the replacement
    // happens.
    if (call.IsProbe()) {
      return call.Handler().IsAbleToRemove() &&
             call.eg.IsExists([&](Card card) { return protects(call.e, card); });
    }
    return Duel::SelectEffectYesNo(call.tp, call.Handler(), kReplaceQuestion);
  };
  auto operation = [](const Call& call) {
    Duel::Remove(call.Handler(), POS_FACEUP, REASON_EFFECT | REASON_REPLACE);
  };
  return Watcher(c, LOCATION_GRAVE, EFFECT_DESTROY_REPLACE)
      .SetDescription(description)
      .SetCountLimit(1, count)
      .SetTarget(target)
      .SetValue(protects)
      .SetOperation(operation)
      .Register();
}

// Lends the labels of the copied effect to the running one and brings them back afterwards, so
// changes made by the callback last until the next run. An empty callback is skipped.
void RunWithLabelsOf(const Call& call, Effect copied, const Callback& callback) {
  call.e.CopyLabelsFrom(copied);
  if (callback) callback(call);
  copied.CopyLabelsFrom(call.e);
}

bool PickSubstitute(const Call& call, const Query& substitutes) {
  // A refusal returns before anything is chosen or marked.
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), kReplaceQuestion)) return false;
  return KeepSubstitute(call, SelectOne(call.tp, HINTMSG_DESREPLACE, substitutes));
}

bool PickSubstitute(const Call& call, const Group& substitutes) {
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), kReplaceQuestion)) return false;
  return KeepSubstitute(call, SelectOne(call.tp, HINTMSG_DESREPLACE, substitutes));
}

// Relies on a PickSubstitute that returned true for the same effect, as it takes the card from the
// label object unchecked. The mark set there is removed before the card is destroyed.
void DestroySubstitute(const Call& call) {
  Card substitute = call.e.GetLabelObject<Card>();
  substitute.SetStatus(STATUS_DESTROY_CONFIRMED, false);
  Duel::Destroy(substitute, REASON_EFFECT | REASON_REPLACE);
}

bool SentAsSynchroMaterial(const Call& call) {
  // The reason is compared as a whole, so one that carries further bits beside REASON_SYNCHRO does
  // not pass.
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.r == REASON_SYNCHRO;
}

}  // namespace step
