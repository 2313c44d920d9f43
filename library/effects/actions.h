// Actions: a category, a property, a target and an operation that belong together. A card that
// differs from one in its re-checks or its declarations spells that part out.
#pragma once

#include "steps.h"

namespace action {

// ---- On a player, with EFFECT_FLAG_PLAYER_TARGET; the player and the amount are the link's target
Action DamageOpponent(int amount);
Action Recover(int amount);
Action Draw(int count);
Action DrawIfRelated(int count);  // only while this card is still related
// A draw for you without EFFECT_FLAG_PLAYER_TARGET: only declared, with you as its player.
Action DrawUntargeted(int count);

// ---- On 1 target that can be so moved, if it is still related
Action DestroyTarget(QueryOf targets);
Action DestroyFacedownTarget(QueryOf targets);  // if it is still face-down
Action BanishTarget(QueryOf targets);           // face-up
Action ReturnTargetToHand(QueryOf targets);
Action AddTargetToHand(QueryOf targets);  // and shows it
Action ShuffleTargetIntoDeck(QueryOf targets);
// Whom a declaration names: player 0, or the activating player.
enum class Declared { kPlayer0, kActivatingPlayer };
// The probe asks for room.
Action SummonTarget(QueryOf targets, const SummonOptions& options = {},
                    Declared declared = Declared::kPlayer0);
Action SummonTargetWith(QueryOf targets, step::Arrival arrival, const SummonOptions& options = {},
                        Declared declared = Declared::kPlayer0);
// If it is still face-up.
Action TurnTargetFacedown(QueryOf targets, Declared declared = Declared::kPlayer0);

// ---- On 1 card that can be so moved, chosen at resolution
// Whom the declaration names: the query's player (either player, if it looks at both fields), or
// no player (player 0) where the card names none.
enum class Chosen { kFromQueryPlayer, kForNoPlayer };
Action Search(QueryOf cards, Chosen declared = Chosen::kFromQueryPlayer);  // to the hand, shown
// The same, only while this card is still related.
Action SearchIfRelated(QueryOf cards, Chosen declared = Chosen::kFromQueryPlayer);
Action SendToGrave(QueryOf cards, Chosen declared = Chosen::kFromQueryPlayer);
// Asks for room both times; in the probe, a cost made with Cost::LeavingRoom answers for it.
Action Summon(QueryOf monsters, const SummonOptions& options = {},
              Chosen declared = Chosen::kFromQueryPlayer);
// The same, with what the monster gets as it arrives: `step::NegateOnArrival`, say.
Action SummonWith(QueryOf monsters, step::Arrival arrival, const SummonOptions& options = {},
                  Chosen declared = Chosen::kFromQueryPlayer);
// "Special Summon the next stage of its line from your hand or Deck, ignoring its summoning
// conditions", where the cost sends this card from the Monster Zone: the probe counts the zone that
// it frees, and the stage counts as properly summoned.
Action SummonNextStage(Passcode next);

// ---- On all that match at resolution; the probe asks for one
Action DestroyAll(QueryOf cards);
Action BanishAll(QueryOf cards);  // those that can be, face-up

// ---- On the card itself, if it is still related
Action SummonSelf(const SummonOptions& options = {}, Declared declared = Declared::kPlayer0);
Action ReturnSelfToHand();
Action DestroySelf();
// If it is still face-up. There is no target function.
Action GainAttack(int amount, ResetFlags reset = RESET_EVENT | RESETS_STANDARD_DISABLE);

// ---- Tokens for your field. Room and permission are asked both times.
Action MakeTokens(const MonsterData& token, int count = 1, const SummonOptions& options = {},
                  Declared declared = Declared::kPlayer0);

// ---- After a battle
// The monster that this card destroyed becomes the link's target, without EFFECT_FLAG_CARD_TARGET,
// and is summoned to your field if it is still related. The probe asks for room, and that the
// monster has not moved since the battle sent it off the field: the trigger's condition keeps it
// there with step::KeepBattleTarget.
Action SummonBattleTarget(Position position = POS_FACEUP);
Action AttackAgain();  // no target function; the condition must ask Card::CanChainAttack

// ---- What the probe asks. On an effect that starts by itself (a forced trigger or quick effect,
// a FLIP effect that does not ask) an action's probe passes, for such an effect starts even when
// it will find nothing to act on; on any other it asks what the action needs. A target test is
// answered either way.
Action Forced(Action action);   // its probe passes, whatever the effect
Action Checked(Action action);  // its probe asks what the action needs, even on a forced effect
// The same action, but what it will do is not declared, for an effect whose text says that it
// declares nothing: its target does all else that it does (it takes the target of an action that
// targets, and makes the player and the amount the link's target), then clears what the link
// declares.
Action Undeclared(Action action);

}  // namespace action
