// Steps: what handwritten targets and operations share. "You" are the call's player.
#pragma once

#include <optional>

#include "query_of.h"

namespace step {

// ---- Selecting, under a prompt, with the bounds of Group::Select: no max is the min.
Group Select(Player chooser, StringId prompt, const Query& query, int min = 1,
             std::optional<int> max = {});
Group Select(Player chooser, StringId prompt, const Group& cards, int min = 1,
             std::optional<int> max = {});
Card SelectOne(Player chooser, StringId prompt, const Query& query);
Card SelectOne(Player chooser, StringId prompt, const Group& cards);
// The bare query in a probe, and otherwise the query under aux::NecroValleyFilter.
Query GraveGuarded(const Call& call, const Query& query);
// Asks about an optional follow-up; on yes, breaks the effect.
bool AskFollowUp(Player player, StringId question);
// Selects the card of a follow-up, and breaks the effect if there is one.
Card SelectFollowUp(Player chooser, StringId prompt, const Query& query);
// The same, but only if a card matches and the player says yes.
Card OfferFollowUp(Player chooser, StringId question, StringId prompt, const Query& query);

// ---- Targeting
// The answer to a target test or a probe: `if (call.IsProbe()) return step::CanTarget(...)`.
bool CanTarget(const Call& call, const Query& query, int count = 1);
// The same where the probe, but not the target test, asks that `count` can be summoned at once.
bool CanTargetWithRoom(const Call& call, const Query& query, int count = 1);
// Selects targets. A selection that finds fewer than `min`, since the cost or the activation took
// them away after the probe, stops the target function: the activation goes on with no target and
// declares nothing, so that what follows the selection may read the cards it asked for. An effect
// that starts by itself, whose probe asks for no target, goes on from such a selection.
Group Target(Player chooser, StringId prompt, const Query& query, int min = 1,
             std::optional<int> max = {});
// What a target found in its own way (among the event's cards, or a card that it pays with), given
// back; with fewer than `min` cards, or none, it stops the target as Target does, whatever the
// effect. NothingFound stops it at once.
Group Found(const Group& cards, int min = 1);
Card Found(Card card);
[[noreturn]] void NothingFound();
// A whole target function: the test, the probe, or the selection with its declaration (unless the
// category is CATEGORY_NONE), which names the player `declared`.
bool TargetAndDeclare(const Call& call, Category category, StringId prompt, const Query& query,
                      int min = 1, std::optional<int> max = {}, Player declared = PLAYER_0);
// The same for one target, declared with the activating player as its player.
bool TargetAndDeclareForPlayer(const Call& call, Category category, StringId prompt,
                               const Query& query);
// The same for one card of each player's. Neither target can be exchanged for another. It stops
// as Target does when it cannot find the pair.
bool TargetOneOnEachSide(const Call& call, Category category, StringId prompt, const Query& query);
// The same for the one target of a forced effect, which starts without one. Its declaration is of
// what was chosen and its number: without a target, of no cards, count 0.
bool TargetIfAny(const Call& call, Category category, StringId prompt, const Query& query,
                 Player declared = PLAYER_0);
// The same, but without a target it declares nothing.
bool TargetAndDeclareIfAny(const Call& call, Category category, StringId prompt, const Query& query,
                           Player declared = PLAYER_0);
// A whole target function for a monster to summon, where the cost makes room for it.
bool TargetToSummon(const Call& call, Query query, const SummonOptions& options = {},
                    Player declared = PLAYER_0);
// A whole target function for one card that is chosen at resolution: the probe asks for a match,
// and the declaration names the query's places and its player (either player, if the query looks
// at both fields), or the player given (PLAYER_0 where the card names none).
bool FindOrDeclare(const Call& call, Category category, const Query& query,
                   std::optional<Player> declared = std::nullopt);
// The same for the one monster that is chosen and Special Summoned at resolution: the probe also
// asks for room on your field (HasRoomFor).
bool FindToSummon(const Call& call, const Query& query,
                  std::optional<Player> declared = std::nullopt);
// The same where the cost takes this card from your Monster Zone: a Main Monster Zone that it frees
// counts as room.
bool FindToSummonInFreedZone(const Call& call, const Query& query,
                             std::optional<Player> declared = std::nullopt);
// A whole target function whose probe asks nothing.
bool Declare(const Call& call, Category category, const OperationInfo& info);
// Makes a player and an amount the link's target, and declares them. Answers true.
bool AimAtPlayer(Category category, Player player, int amount);
// Asks the player to declare a card name that the filter admits, keeps the filter in the module of
// `id` for the client, makes the name the link's target parameter and declares the announcement.
// Answers true; its probe answers whether the filter admits a name to declare.
bool DeclareCardName(const Call& call, Passcode id, std::vector<std::int64_t> filter);
// Declares that the effect acts on its own card, naming the player that the card's text gives
// (PLAYER_0 where it names none). Answers true.
bool DeclareSelf(const Call& call, Category category, Player player);

// ---- At resolution. Each gives an empty card when the re-check fails.
Card RelatedTarget(const Call& call);
Card FaceupTarget(const Call& call);  // related and face-up
// Of targets with different fates: the first that was declared under the category, if related.
Card DeclaredTarget(const Call& call, Category category);
Card RelatedSelf(const Call& call);
Card FaceupSelf(const Call& call);  // related and face-up
// Moves all the targets that are still related, and returns how many were moved. Each serves as a
// whole operation: `.SetOperation(step::DestroyTargets)`.
int DestroyTargets(const Call& call);
int SendTargetsToHand(const Call& call);
int BanishTargets(const Call& call);  // face-up
// The same for this card, if it is still related, and for Setting the target in your Spell & Trap
// Zone, if it can be Set.
int DestroySelf(const Call& call);
int SSetTarget(const Call& call);
// Deals the damage, gives the Life Points or draws the cards that AimAtPlayer made the link's
// target, with REASON_EFFECT. Each returns what Duel::Damage, Recover or Draw returns.
int DamageTargetPlayer();
int RecoverTargetPlayer();
int DrawTargetPlayer();

// ---- To the hand, shown to the opponent. Returns how many were moved.
int AddToHand(Player player, const Query& query, int min = 1,
              std::optional<int> max = {});  // selected
int AddToHand(Player player, const Group& cards);
// The same, but the cards are shown only when at least one of them arrived in the hand.
int AddToHandShownIfAny(Player player, const Group& cards);
// A search that the player may decline: only if a card matches and the player says yes.
int OfferToHand(Player player, StringId question, const Query& query);
// A search that a follow-up depends on: the card is shown and given back only if it is in the hand.
Card SearchOne(Player player, const Query& query);
// The card can be added to the hand, or there is room now and it can be Special Summoned.
Filter AbleToHandOrSummon(const Call& call, const SummonOptions& options = {});
// aux::ToHandOrElse with that summon as the alternative. True when the card went to the hand.
bool ToHandOrSummon(const Call& call, Card card, StringId summon_text,
                    const SummonOptions& options = {});

// ---- Normal Summons
// Selects a monster that matches and Normal Summons it; the query says which can be. Gives it back.
Card NormalSummonOne(Player player, const Query& query);

// ---- Special Summons to your field
bool HasRoom(Player player, int monsters = 1);
// Room for one monster on the field that the options summon to: the call's player's, or `to`. In
// a probe, a cost made with Cost::LeavingRoom answers for room on the call's player's field.
bool HasRoomFor(const Call& call, const SummonOptions& options);
// The player is under CARD_BLUEEYES_SPIRIT, and so may Special Summon only one monster at a time.
bool IsOneAtATime(Player player);
// For a cost that takes this card from your Monster Zone: a Main Monster Zone that it frees counts.
bool HasRoomWithoutSelf(const Call& call);
// Room for them, and no CARD_BLUEEYES_SPIRIT in the way when there are several.
bool CanSummonAtOnce(Player player, int monsters);
// How many monsters the player can summon at once, up to `wanted`.
int MostAtOnce(Player player, int wanted);
Filter Summonable(const Call& call, const SummonOptions& options = {});
bool CanSummonSelf(const Call& call, const SummonOptions& options = {});  // and there is room
bool SummonSelf(const Call& call);                                        // when still related
bool SummonSelfWith(const Call& call, const SummonOptions& options);
bool SummonTarget(const Call& call);  // when still related
// With room left, selects a monster that matches and can be summoned, and summons it. Gives it back
// when it was summoned.
Card SummonOne(const Call& call, const Query& query, const SummonOptions& options = {});
// What `source` puts on a monster between its summon step and the completion: NegateOnArrival,
// ForceNegateOnArrival, BanishOnLeaving or a function of the card's own.
using Arrival = std::function<void(Card source, Card monster)>;
// Summons them at the same time. Returns how many arrived.
int SummonTogether(const Call& call, const Group& monsters, const Arrival& arrival,
                   const SummonOptions& options = {});
// SummonOne, with an arrival.
Card SummonOneWith(const Call& call, const Query& query, const Arrival& arrival,
                   const SummonOptions& options = {});
// SummonTarget, with an arrival.
bool SummonTargetWith(const Call& call, const Arrival& arrival, const SummonOptions& options = {});
// The probe of SummonOne: there is room, and a monster that matches can be summoned.
bool CanSummonOne(const Call& call, const Query& query, const SummonOptions& options = {});
// The targets that are still related; none unless you have room to summon them all at once.
Group TargetsWithRoom(const Call& call);
bool CanMakeTokens(Player player, const Duel::MonsterData& token, int count = 1,
                   const SummonOptions& options = {});
// The Tokens and their Special Summon, declared for the player.
void DeclareTokens(Player player, int count);
// The same, declared for no player.
void DeclareTokens(int count);
// The Tokens declared for no player, and their Special Summon for the player.
void DeclareTokensSummonedBy(Player player, int count);
// Summons them together, running `each` on a token between its step and the completion.
int MakeTokens(Player player, Passcode token, int count = 1, const SummonOptions& options = {},
               const std::function<void(Card)>& each = {});

// ---- Positions
// Face-up Attack Position becomes face-up Defense Position, and any other face-up Attack Position.
int SwitchPosition(const Group& monsters);
// Attack Position becomes Defense Position, face-up or face-down as it was, and either Defense
// Position face-up Attack Position. Returns how many changed.
int ChangeBattlePosition(const Group& monsters);

// ---- The Deck
// Selects a card of the player's Deck, shuffles the Deck, then places the card on top and shows it.
// Gives it back.
Card PlaceOnTop(Player player, StringId prompt, const Query& query);
// Returns the cards to the top of their owners' Decks (an Extra Deck monster to the Extra Deck),
// shuffles the player's Deck if any of them went into it, and says how many of them are now in a
// Deck or an Extra Deck.
int ReturnToDeck(Player player, const Group& cards);

// ---- Lasting effects that `source` puts on a card
Effect Give(Card source, Card card, Code code, Callback value,
            ResetFlags reset = RESET_EVENT | RESETS_STANDARD,
            EffectFlag property = EFFECT_FLAG_NONE);
// "It cannot be destroyed by battle or card effects": the two effects, shown with the hint.
void MakeIndestructible(Card source, Card card, StringId hint,
                        ResetFlags reset = RESETS_STANDARD_PHASE_END,
                        EffectFlag property = EFFECT_FLAG_NONE);
// "It inflicts piercing battle damage", shown with the hint, until the end of the turn unless the
// reset says otherwise.
Effect GivePiercing(Card source, Card monster, ResetFlags reset = RESETS_STANDARD_PHASE_END,
                    EffectFlag property = EFFECT_FLAG_NONE);
// EFFECT_DISABLE with EFFECT_DISABLE_EFFECT, and no more; Card::NegateEffects also reaches links.
void NegateMonster(Card source, Card monster, ResetFlags reset = RESET_EVENT | RESETS_STANDARD);
// The same, and its links on the chain too, unless it is turned face-down. Unlike those of
// Card::NegateEffects, the two effects have no EFFECT_FLAG_CANNOT_DISABLE unless it is given.
void NegateWithLinks(Card source, Card monster, ResetFlags reset = RESET_EVENT | RESETS_STANDARD,
                     EffectFlag property = EFFECT_FLAG_NONE);
// NegateMonster as an Arrival. The forced form reaches an immune monster too.
void NegateOnArrival(Card source, Card monster);
void ForceNegateOnArrival(Card source, Card monster);
// "Banish it when it leaves the field", shown with the hint, registered by force.
Effect BanishOnLeaving(Card source, Card monster);
// The same, registered as any effect is: a card unaffected by it refuses it.
Effect BanishOnLeavingUnlessUnaffected(Card source, Card card);

// ---- Cards that equip themselves by their own operation
// A whole target function of a SelfEquipActivation. A copy of the effect fails the probe.
bool TargetToEquipSelf(const Call& call, const Query& monsters);
// Equips this card to its target and gives that back. The card goes to the Graveyard after all
// unless the target is still related, is face-up and passes the filter.
Card EquipSelfToTarget(const Call& call, const Filter& still_fits = {});
// The EFFECT_EQUIP_LIMIT that must follow an equip: a value (Effect, Card), or that one monster,
// which then owns the effect.
Effect LimitEquip(Card equip, Callback admits = true);
Effect LimitEquipTo(Card equip, Card monster);

// ---- Cards that Special Summon their target and equip themselves to it as they resolve
// A whole target function: 1 monster that matches and can be summoned, with room for it. Declares
// its summon, and the equip of this card.
bool TargetToSummonAndEquipSelf(const Call& call, const Query& monsters);
// "When this card leaves the field, destroy that monster": once this card has left the field, the
// monster that it holds as its card target is destroyed if it is in a Monster Zone and passes the
// filter, unless this card was negated as it left. The filter is also given the field id that
// this card had as it left (`GetRealFieldID`), by which a monster marked in this card's life on
// the field is told from one that another copy, or an earlier life of this card, marked.
using DoomedTest = std::function<bool(Card monster, int field_id)>;
void DestroyTargetAfterLeaving(Card c, DoomedTest also = {});

// ---- Cards that an effect keeps to act on later
// Keeps `card` as the label object of `keeper`, and its field id as label `index`, by which
// StillKept knows it again; for an empty card, keeps nothing. Gives back the keeper.
Effect Keep(Effect keeper, Card card, int index = 0);
// The card that `keeper` keeps, while it has not moved since it was kept; otherwise, and when
// nothing is kept, an empty card. A card that has left its place, even to come back to it, is a
// new one to the rules. A move to another zone of its row, or a change of control, keeps it.
Card StillKept(Effect keeper, int index = 0);

// ---- The cards of its event, as a trigger's condition saw them
// A trigger's condition is asked at its event, but its probes, cost, target and operation run
// later, when the event's cards may have moved on and tell of that later move: how and by whom
// they were summoned, why and from where they moved. The condition keeps those of the event's
// cards that pass `test`, for that event alone, in a place of the library's own (not the effect's
// labels, which stay the card's), and answers whether any did, keeping nothing when none did.
// Each event of the effect is kept apart, so that each waiting trigger finds the cards of its own
// event; asked again about the same event, the condition judges only those of its cards that have
// not moved since it first saw them. KeptEventCards gives those of `cards` (the event's, or the
// link's targets) that the condition kept for the call's event and that have not moved since:
// what `test` read of them that only a move resets still holds. What an effect can change while a
// card stays (its Type, Attribute, Level, ATK, face, controller) is asked again where it is read.
bool KeepEventCards(const Call& call, const Filter& test);
Group KeptEventCards(const Call& call, const Group& cards);
// How many of the call's event's cards the condition kept as it first saw them, those that have
// moved on since included: what the event held, whatever happened to its cards later.
int CountKeptEventCards(const Call& call);
// The code that one of the call's event's cards bore as the condition first saw it, whether or not
// it has moved on since: the name it was summoned, destroyed or sent with, which a card that has
// left the field, or whose name an effect changed since, no longer tells. 0 when the condition
// kept nothing of the event, or for a card that the event did not hold.
Passcode KeptEventCode(const Call& call, Card card);
// The same for the monster that this card battled, which a battle's event does not always hold (the
// winners are the cards of EVENT_BATTLE_DESTROYING): the condition keeps it wherever the battle
// sent it, and answers whether there was one; KeptBattleTarget gives it while it has not moved
// since. One that an earlier link's cost moved on is no longer the monster of the battle, and what
// it tells of why it moved is of that later move.
bool KeepBattleTarget(const Call& call);
Card KeptBattleTarget(const Call& call);
// A Spell or Trap activation that answers an event is first asked once a player may act, by when
// an earlier link's cost may have moved the event's cards on. For such an `answer`, this keeps at
// each event of its code, as a trigger's condition would with KeepEventCards, those of the event's
// cards that pass `test` for the player who controls the answer's card then; its probes, target
// and operation find them with KeptEventCards and CountKeptEventCards. The answer's own condition,
// if it has one, is left as it is.
using EventCardTest = std::function<bool(Card, Player)>;
void KeepEventCardsFor(Effect answer, EventCardTest test);
// The same for an answer whose condition also asks of the event's cards what an effect can change
// while a card stays where its event left it (whether it is face-up, its ATK, who controls it, its
// set code, Type or name): `test` reads at the event what only a move resets, and `fact` is asked
// as the answer is offered, of each kept card that has not moved since as it is then, and of one
// that has moved on as the event left it. A card that did not meet `fact` at the event but meets
// it as the answer is offered counts, and one that met it then but no longer does, does not.
void KeepEventCardsFor(Effect answer, EventCardTest test, EventCardTest fact);
// The same for an answer activated at a free chain that reads an event of `code` that has just
// happened (Duel::CheckEvent) rather than its own: a call of the answer's that carries that event's
// id finds the cards kept at it.
void KeepEventCardsFor(Effect answer, EventCode code, EventCardTest test);
// How many of the call's event's cards count so for the answer, as it is asked now; and those of
// `cards` among them that have not moved since the event. Without a `fact`, as KeptEventCards.
int CountEventCardsAsOffered(const Call& call);
Group EventCardsAsOffered(const Call& call, const Group& cards);

// ---- Replacements
// "If a monster that `protects` would be destroyed, you can banish this card from your Graveyard
// instead": the Graveyard replacement, once per turn under `count`, which asks before it applies.
// `protects` takes (Effect replacement, Card) and also serves as the replacement's value.
Effect BanishFromGraveInstead(Card c, std::function<bool(Effect, Card)> protects, CountCode count,
                              StringId description = STRING_NONE);
// A replacement that destroys a substitute instead. Its target, once the probe is answered: asks
// the player, then selects the substitute, keeps it as the label object and marks it as already to
// be destroyed, so that no other replacement picks it. False when the player declines.
bool PickSubstitute(const Call& call, const Query& substitutes);
bool PickSubstitute(const Call& call, const Group& substitutes);
// Its operation: destroys the substitute.
void DestroySubstitute(const Call& call);

// ---- Effects that become another card's activation
// Runs `callback`, a target or operation of the copied activation `copied`, with `call` as its
// own: meanwhile the call's effect holds the labels and label object of `copied`, and `copied`
// then takes back what the call's effect holds, as the callback may have changed them. Nothing is
// run when there is no callback, and the labels still go there and back.
void RunWithLabelsOf(const Call& call, Effect copied, const Callback& callback);

// ---- Rules for you until the end of the turn, shown as a hint when there is a description
Effect LockPlayer(const Call& call, Code code, StringId description = STRING_NONE,
                  EffectFlag property = EFFECT_FLAG_NONE);
Effect LockSpecialSummons(const Call& call, Filter forbidden, StringId description = STRING_NONE,
                          EffectFlag property = EFFECT_FLAG_NONE);
// LockExtraDeckExcept is with the markers, in cards_specific_functions.h.

// ---- Conditions of triggers
// This card was sent to the Graveyard as Synchro Material, and used as nothing else at the same
// time.
bool SentAsSynchroMaterial(const Call& call);

// ---- Battle and phases
// The records of a battle (Duel::GetAttacker, GetAttackTarget, GetBattleMonster, a monster's
// GetBattleTarget) name its monsters whether or not they have moved on since. The player on whose
// side `monster` is in the current battle: its controller while it is still in the battle, and
// once it has moved on, the side that it fought on, which the card itself no longer tells;
// PLAYER_NONE for an empty card or one that is not in the battle.
Player BattleSideOf(Card monster);
// An oath: this turn no monster of yours but this one, while it stays, can attack.
Effect SwearOnlyAttacker(const Call& call, Card monster);
Effect ForbidDirectAttack(Card source, Card monster);  // for this turn, shown as a hint
void EndBattlePhase(Player turn_player);
// Makes an unregistered rule last through the next phase that `reset` counts. If such a phase is
// `under_way`, the rule sleeps through this turn and serves the one after.
Effect ForNextPhase(Effect rule, ResetFlags reset, bool under_way);

}  // namespace step
