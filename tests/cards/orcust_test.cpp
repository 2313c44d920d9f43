/*
 * Plays an Orcust monster, a Spell and a Trap on scripted boards, checking what pays for each,
 * when it is offered and what it leaves behind. A test places its cards, chains the expected
 * answers onto a play and resolves it before it looks at zones and Life Points. Refusals are set
 * up so that one condition alone is missing: the cost, the marker, or a use still left this turn.
 */
#include "board.h"

namespace {

constexpr Passcode kReviver = 21441617, kDraw = 26845680, kBanish = 29666221;

const Plain kOrcust = {.setcodes = {SET_ORCUST}, .attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE};
// Carries no Orcust set code, so a card that accepts it does so for World Legacy alone.
const Plain kLegacy = {.setcodes = {SET_WORLD_LEGACY}};

// It revives an Orcust card of another name, and then the player may Special Summon only DARK
// monsters for the rest of the turn, whether or not the revival happened.
TEST(Orcust, TheReviverRevivesAnotherOrcustAndLocksToDark) {
  for (bool taken : {false, true}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
    // A second Reviver lies beside the target: an Orcust card, but of the same name as the one
    // activated.
    board.Place(me, LOCATION_GRAVE, kReviver);
    Card revived = board.Place(me, LOCATION_GRAVE, kOrcust);
    Play play = board.Activate(reviver).Choose({revived});
    // The target leaves the Graveyard after the activation and before the effect resolves, so
    // nothing is revived. The checks on the lock further down run all the same.
    if (taken) (void)play.Meanwhile([&] { Duel::Remove(revived, POS_FACEUP, REASON_EFFECT); });
    play.Resolve();
    EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(revived.IsLocation(LOCATION_MZONE), !taken);
    // Both monsters are placed after the effect has resolved, so the lock must bind the player and
    // not a set of cards fixed earlier.
    Card light = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
    Card dark = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, light));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, dark));
    board.EndTurn().Resolve();
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, light));
  }
}

TEST(Orcust, TheReviverIsAQuickEffectOnlyUnderTheMarker) {
  Board board({.turn_player = opponent});
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card second = board.Place(me, LOCATION_GRAVE, kReviver);
  Card revived = board.Place(me, LOCATION_GRAVE, kOrcust);
  // Still in the Graveyard after the first revival, so the second Reviver has a target and its
  // refusal at the end can only come from the use already made this turn.
  board.Place(me, LOCATION_GRAVE, kOrcust);
  // An action that does nothing, there to give me a chance to respond in the opponent's turn.
  board.Do(opponent, [](const Call&) {}).NeverOffering(reviver).Resolve();
  board.Affect(me, CARD_ORCUSTRATED_BABEL);
  board.Do(opponent, [](const Call&) {}).Respond(reviver).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  // The marker still applies and a DARK target is left, yet the other copy is not offered: copies
  // share one use per turn.
  board.Do(opponent, [](const Call&) {}).NeverOffering(second).Resolve();

  Board mine;
  mine.Affect(me, CARD_ORCUSTRATED_BABEL);
  Card copy = mine.Place(me, LOCATION_GRAVE, kReviver);
  mine.Place(me, LOCATION_GRAVE, kOrcust);
  EXPECT_TRUE(mine.CanActivate(copy));
  mine.Activate(copy).ChooseAny().Resolve();

  // The opponent's marker changes nothing for the player: the ignition form stays.
  Board theirs;
  theirs.Affect(opponent, CARD_ORCUSTRATED_BABEL);
  Card own = theirs.Place(me, LOCATION_GRAVE, kReviver);
  theirs.Place(me, LOCATION_GRAVE, kOrcust);
  EXPECT_TRUE(theirs.CanActivate(own));
}

TEST(Orcust, TheDrawPaysWithALegacyOrOrcustMonster) {
  // An Orcust monster pays only face-up, and a monster with neither set code does not pay at all.
  for (auto [plain, position, paid] : {std::tuple(kLegacy, POS_FACEUP_ATTACK, true),
                                       {kOrcust, POS_FACEUP_ATTACK, true},
                                       {kOrcust, POS_FACEDOWN_DEFENSE, false},
                                       {Plain{}, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDraw);
    Card cost = board.Place(me, LOCATION_MZONE, plain, {.position = position});
    EXPECT_EQ(board.CanActivate(spell), paid);
    if (!paid) continue;
    board.Activate(spell).Resolve();
    EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
    // The Spell has left the hand and the cost came from the field, so these 2 are the cards
    // drawn.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  // Two cards that can pay from the hand: one is spent, the other remains, so the second Spell is
  // refused for the turn's use and not for want of a cost.
  board.Place(me, LOCATION_HAND, kOrcust);
  board.Place(me, LOCATION_HAND, kOrcust);
  board.Activate(spell).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDraw)));
}

// Either player's attack: it Tributes an Orcust or World Legacy monster and banishes one of the
// opponent's monsters, never the Tributed one.
TEST(Orcust, TheBanisherTributesAndBanishesOnAnAttack) {
  for (bool theirs_attack : {true, false}) {
    Board board({.turn_player = theirs_attack ? opponent : me});
    Card trap = board.Place(me, LOCATION_SZONE, kBanish);
    Card paid = board.Place(me, LOCATION_MZONE, kLegacy);
    Card target = board.Place(opponent, LOCATION_MZONE);
    // In the opponent's turn the monster to be banished is the attacker itself; in mine it is the
    // one attacked.
    Card attacker = theirs_attack ? target : board.Place(me, LOCATION_MZONE);
    // It answers when a card is targeted, and its 100 Life Points make the opponent's total 8100,
    // which also rules out battle damage to them.
    Card watcher = board.PlaceTargetWatcher(opponent);
    Play play = board.Attack(attacker, theirs_attack ? paid : target)
                    .By(me)
                    .Respond(trap)
                    .Choose({paid})
                    .Choose({target})
                    .Respond(watcher);
    // Only in this case is the attacker still on the field with its target gone, so its player is
    // asked.
    if (!theirs_attack) (void)play.By(me).No();  // the attack goes on, or stops
    play.Resolve();
    EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBanish);
  // It has neither set code, so the Tribute cannot be paid. An attack is under way and there is a
  // monster to banish, so the cost is all that is lacking.
  Card plain = board.Place(me, LOCATION_MZONE, {});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker, plain).NeverOffering(trap).Resolve();
}

}  // namespace
