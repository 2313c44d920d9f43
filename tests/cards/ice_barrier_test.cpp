/*
 * Tests seven cards, named by passcode, on a simulated Board where the cards around them are
 * mostly plain ones built for the case. A test places cards, starts an effect or attack, scripts
 * the players' choices in the order they come up, resolves, and then checks where cards lie, life
 * points, or what may still be activated or summoned. The order of the calls matters: a card
 * placed before a lock differs from one set under it, and Meanwhile and Inspect act between paying
 * a cost and resolving. Cases that vary one condition build a fresh Board for each round, so that
 * nothing carries over.
 */
#include "board.h"

namespace {

constexpr Passcode kBanisher = 10691144, kCaller = 17197110, kRevealer = 18319762,
                   kSpellLock = 18482591, kWall = 20700531, kAttackLock = 23950192,
                   kShield = 27527047;

// Carries the archetype and the Water attribute but sets no Level. Tests where the Level counts go
// through IceBarrier(level) instead.
const Plain kIceBarrier = {
    .type = TYPE_EFFECT, .setcodes = {SET_ICE_BARRIER}, .attribute = ATTRIBUTE_WATER};
// kFacedown is used for Spells in the Spell & Trap Zone, kFacedownDefense for monsters. Tests that
// need a face-up monster pass a default Lying{} and rely on it counting as face-up.
const Lying kFaceup = {.position = POS_FACEUP};
const Lying kFacedown = {.position = POS_FACEDOWN};
const Lying kFacedownDefense = {.position = POS_FACEDOWN_DEFENSE};

// The type replaces the base type and is not added to it, so a Tuner has to be passed as
// TYPE_EFFECT | TYPE_TUNER to remain an Effect Monster. Archetype and attribute are kept.
Plain IceBarrier(int level, CardType type = TYPE_EFFECT) {
  Plain plain = kIceBarrier;
  plain.level = level;
  plain.type = type;
  return plain;
}

// The opponent may neither Tribute Summon nor Tribute Set beside another face-up Ice Barrier
// monster; a summon without Tributes stays open, and so does its own player's Tribute Summon.
TEST(IceBarrier, TheRevealerBarsTheOpponentsTributeSummons) {
  // Both rounds have the same cards on the field. Only the position of the second monster changes,
  // so a difference in the result comes from its being face-up and not from the number of
  // monsters.
  for (bool beside : {true, false}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, kRevealer);
    board.Place(me, LOCATION_MZONE, kIceBarrier, beside ? Lying{} : kFacedownDefense);
    // This is the one Tribute a Level 5 monster needs. Without it the Level 5 monster could not be
    // summoned in the face-down round either, and the expectation of !beside would fail there.
    board.Place(opponent, LOCATION_MZONE);
    Card high = board.Place(opponent, LOCATION_HAND, {.level = 5});
    Card low = board.Place(opponent, LOCATION_HAND, {.level = 4});
    EXPECT_EQ(board.CanSummon(high), !beside);
    EXPECT_EQ(board.CanSet(high), !beside);
    EXPECT_TRUE(board.CanSummon(low));
  }
  // Now it is my turn, with the lock active on my own side: my Level 5 monster can still be
  // Tribute Summoned, using one of my two monsters.
  Board board;
  board.Place(me, LOCATION_MZONE, kRevealer);
  board.Place(me, LOCATION_MZONE, kIceBarrier);
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, {.level = 5})));
}

TEST(IceBarrier, TheRevealerSummonsATunerThenLocksItsPlayerToWater) {
  Board board;
  Card revealer = board.Place(me, LOCATION_MZONE, kRevealer);
  Card cost = board.Place(me, LOCATION_HAND);
  Card tuner = board.Place(me, LOCATION_DECK, IceBarrier(2, TYPE_EFFECT | TYPE_TUNER));
  // Two near misses: an Ice Barrier monster that is no Tuner, and a Tuner outside the archetype.
  // Offering({tuner}) below then shows that both conditions are applied to the Deck.
  board.Place(me, LOCATION_DECK, IceBarrier(2));
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER});
  board.Activate(revealer).Choose({cost}).Offering({tuner}).Choose({tuner}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE) && cost.IsReason(REASON_DISCARD));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  // The lock is probed with three cards: one of mine with no Water attribute is refused, a Water
  // one is allowed, and the opponent's is allowed because the lock binds only the player who used
  // the effect.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kIceBarrier)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
  // Another Tuner and another card to discard are supplied, so the second copy lacks neither cost
  // nor target and is refused for the count shared by name.
  board.Place(me, LOCATION_DECK, IceBarrier(2, TYPE_EFFECT | TYPE_TUNER));
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kRevealer)))
      << "once per turn by name";
  // The lock lasts for the turn only; the same kind of monster that was refused above is allowed
  // once the turn has passed.
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(IceBarrier, TheRevealerLocksEvenWhenItsTunerIsGone) {
  Board board;
  Card revealer = board.Place(me, LOCATION_MZONE, kRevealer);
  Card cost = board.Place(me, LOCATION_HAND);
  Card tuner = board.Place(me, LOCATION_DECK, IceBarrier(2, TYPE_EFFECT | TYPE_TUNER));
  // Meanwhile runs after the discard is chosen and before the effect resolves. With the only Tuner
  // gone from the Deck nothing can be summoned, yet the lock must still be applied, so it may not
  // depend on the summon succeeding.
  board.Activate(revealer)
      .Choose({cost})
      .Meanwhile([&] { Duel::SendtoGrave(tuner, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

// In the Graveyard it pays for a discard once per turn, whichever copy lies there.
TEST(IceBarrier, TheRevealerInTheGraveyardStandsInForTheDiscard) {
  Board board;
  Card revealer = board.Place(me, LOCATION_MZONE, kRevealer);
  Card buried = board.Place(me, LOCATION_GRAVE, kRevealer);
  Card other = board.Place(me, LOCATION_GRAVE, kRevealer);
  Card tuner = board.Place(me, LOCATION_DECK, IceBarrier(2, TYPE_EFFECT | TYPE_TUNER));
  // My hand is empty, so the cost can be met only from the Graveyard. Both copies there are
  // offered; the first Choose names the one that pays and is banished, the second names the Tuner.
  board.Activate(revealer).Offering({buried, other}).Choose({buried}).Choose({tuner}).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  // The copy that did not pay is still in the Graveyard, but its replacement effect must no longer
  // be available to me this turn.
  Effect used = other.IsHasEffect(EFFECT_ICEBARRIER_REPLACE, me);
  EXPECT_FALSE(used) << "the two copies share one count";
}

TEST(IceBarrier, TheSpellLockBarsSpellsFromTheHandAndThoseSetUnderIt) {
  Board board;
  // Has to come before the lock monster is placed: this Spell is already down when the lock begins
  // and so stays usable, unlike the one set further below.
  Card before = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  board.Place(me, LOCATION_MZONE, kSpellLock);
  board.Place(me, LOCATION_MZONE, kIceBarrier);
  // Put down under the lock, but a Trap, which the lock leaves alone.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card held = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(held).Does(action::Recover(100)).Register();
  EXPECT_FALSE(board.CanActivate(held));
  board.Set(held).Resolve();
  EXPECT_FALSE(board.CanActivate(held)) << "set while the lock applied";
  // Trap and earlier Spell each give the opponent 100, so 8000 becomes 8200; a refused activation
  // would leave the total short.
  board.Activate(trap).Resolve();
  board.Activate(before).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
  // The lock bars activating a Spell Card, not using an effect of a Spell that already lies in the
  // Graveyard.
  Card buried = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Ignition(buried, LOCATION_GRAVE).Does(action::Recover(100)).Register();
  EXPECT_TRUE(board.CanActivate(buried)) << "not the activation of a card";
}

// A Spell Set under the lock stays barred through its own player's End Phase, until the end of
// the opponent's turn.
TEST(IceBarrier, TheSpellLockMarkLastsUntilTheOpponentsEndPhase) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSpellLock);
  board.Place(me, LOCATION_MZONE, kIceBarrier);
  // A Quick-Play Spell, because the first check falls in the opponent's turn, when a Normal Spell
  // could not be activated with or without the lock.
  Card quick = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_QUICKPLAY});
  Activation(quick).Does(action::Recover(100)).Register();
  board.Set(quick).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(quick)) << "in the opponent's turn";
  // The second EndTurn finishes the opponent's turn and brings mine back. The lock monsters are
  // still on the field, so it is the mark on the set card that has run out and not the lock that
  // has gone.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(quick));
}

// Both players are bound, and only beside another face-up Ice Barrier monster.
TEST(IceBarrier, TheSpellLockBindsTheOpponentTooWhileItHasCompany) {
  for (bool beside : {true, false}) {
    // The opponent is the turn player so that a Spell in their hand could otherwise be activated;
    // the refusal then comes from the lock alone.
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, kSpellLock);
    board.Place(me, LOCATION_MZONE, kIceBarrier, beside ? Lying{} : kFacedownDefense);
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell).Does(action::Recover(100)).Register();
    EXPECT_EQ(board.CanActivate(spell), !beside);
  }
}

TEST(IceBarrier, TheWallSurvivesOnlyStrongAttackers) {
  // The two values lie on either side of the limit. The wall is lost to 1899 ATK, so it would lose
  // the battle to 1900 as well, and its survival there comes from its effect. The first element is
  // spelled std::pair because a list of bare braces would give the loop no type to deduce.
  for (auto [attack, survives] : {std::pair(1900, true), {1899, false}}) {
    Board board({.turn_player = opponent});
    Card wall = board.Place(me, LOCATION_MZONE, kWall, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = attack});
    board.Attack(attacker, wall).Resolve();
    EXPECT_EQ(wall.IsLocation(LOCATION_MZONE), survives) << attack;
  }
}

// The loop covers my own monsters in my turn, with the lock's company face-up or face-down; the
// last board covers the opponent's monster in their turn. Level 4 is the lowest Level stopped, and
// Level 3 can attack in both rounds.
TEST(IceBarrier, TheAttackLockStopsLevelFourOrMoreOnBothSides) {
  for (bool beside : {true, false}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kAttackLock);
    board.Place(me, LOCATION_MZONE, IceBarrier(3), beside ? Lying{} : kFacedownDefense);
    Card four = board.Place(me, LOCATION_MZONE, {.level = 4});
    Card three = board.Place(me, LOCATION_MZONE, {.level = 3});
    EXPECT_EQ(board.CanAttack(four), !beside);
    EXPECT_TRUE(board.CanAttack(three));
  }
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kAttackLock);
  board.Place(me, LOCATION_MZONE, IceBarrier(3));
  EXPECT_FALSE(board.CanAttack(board.Place(opponent, LOCATION_MZONE, {.level = 4})));
}

// A card of that player's with one effect that targets a monster of mine.
Card Targeter(Board& board, Player player, CardType type) {
  // The type only selects between two kinds of card: TYPE_MONSTER gives an Effect Monster, and any
  // other value gives a face-down Quick-Play Spell.
  Card card = type == TYPE_MONSTER ? board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT})
                                   : board.Place(player, LOCATION_SZONE,
                                                 {.type = TYPE_SPELL | TYPE_QUICKPLAY}, kFacedown);
  // The two locations are read from the given player's side, own side first. For me that is my own
  // Monster Zone, for the opponent it is the opposite one, so both forms mean the same zone: mine.
  Query mine = Places(player, player == me ? LOCATION_MZONE : LOCATION_NONE,
                      player == me ? LOCATION_NONE : LOCATION_MZONE);
  Action destroy = action::DestroyTarget([mine](const Call&) { return mine; });
  // The monster's effect is a quick one and the Spell a Quick-Play, so that the opponent can use
  // either during my turn, which is the turn the boards below are in.
  if (type == TYPE_MONSTER) {
    Quick(card, LOCATION_MZONE).Does(destroy).Register();
  } else {
    Activation(card).Does(destroy).Register();
  }
  return card;
}

TEST(IceBarrier, TheShieldWardsOffOnlyTheOpponentsMonsterEffects) {
  struct Case {
    Player player;
    CardType type;
    bool beside;  // another monster of mine, of no archetype
    bool targets;
  };
  // Whether the effect can be activated shows whether it has a legal target. In the first row the
  // shield is the only monster of mine, so the opponent's monster effect finds none; in the
  // second, the unprotected monster beside it gives one. The third shows that a Spell may target
  // the shield itself.
  for (auto [player, type, beside, targets] : {Case{opponent, TYPE_MONSTER, false, false},
                                               {opponent, TYPE_MONSTER, true, true},
                                               {opponent, TYPE_SPELL, false, true},
                                               {me, TYPE_MONSTER, false, true}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kShield);
    if (beside) board.Place(me, LOCATION_MZONE);
    Card targeter = Targeter(board, player, type);
    EXPECT_EQ(board.CanActivate(targeter), targets) << player.Index() << type;
  }
}

// An opponent's monster whose quick effect banishes those cards.
Card Banishing(Board& board, Player player, const Group& cards) {
  Card monster = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The group is captured by value because callers pass temporaries, which are gone by the time
  // the effect resolves. All cards leave in a single Remove call, which makes them one banishment
  // even when they come from different places.
  Quick(monster, LOCATION_MZONE)
      .SetOperation([cards](const Call&) { Duel::Remove(cards, POS_FACEUP, REASON_EFFECT); })
      .Register();
  return monster;
}

// One banishment from the hand and the Graveyard is answered from both, at once; a second copy
// activated that turn adds no second answer.
TEST(IceBarrier, TheBanisherAnswersAnOpponentsMonsterEffectFromTheSamePlaces) {
  Board board;
  // Both copies are activated before anything is banished, so both would be watching if their
  // effects added up.
  board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
  board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
  Card held = board.Place(me, LOCATION_HAND);
  Card buried = board.Place(me, LOCATION_GRAVE);
  Group hand = board.Fill(opponent, LOCATION_HAND, 2);
  Card their_monster = board.Place(opponent, LOCATION_GRAVE);
  Card their_spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card field =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  Card monster = Banishing(board, opponent, Group(held) + Group(buried));
  // By(me) hands the following choices to me although the opponent activated the effect. Option
  // takes a position counted from zero: position 1 here means two cards from the hand, as position
  // 0 means one in the tests below. The Graveyard cards are then named by Choose, while the hand
  // cards are not, so the hand is checked by count.
  board.Activate(monster).By(me).Option(1).Choose({their_monster, their_spell}).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_REMOVED) && buried.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(hand.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 2);
  EXPECT_TRUE(their_monster.IsLocation(LOCATION_REMOVED) &&
              their_spell.IsLocation(LOCATION_REMOVED));
  // The answer covers the hand and the Graveyard, the places my cards left. This face-up card
  // would be open to it only if one of my cards had left the field.
  EXPECT_TRUE(field.IsLocation(LOCATION_SZONE)) << "nothing was banished from my field";
  board.EndTurn().Resolve();
  // The answer emptied the opponent's hand, so the single card counted below reached it after that
  // turn ended. A watch still running would have had that card to banish.
  Card later = board.Place(me, LOCATION_HAND);
  board.Activate(Banishing(board, opponent, later)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1) << "the watch has ended";
}

// The second copy adds no second answer even where one would find something left to banish.
TEST(IceBarrier, TheBanishersSecondCopyInATurnAddsNoSecondAnswer) {
  Board board;
  board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
  board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
  // Three cards, of which the answer takes one. The two left over are what a second answer would
  // draw on, so a count of exactly 1 rules it out.
  Group hand = board.Fill(opponent, LOCATION_HAND, 3);
  board.Activate(Banishing(board, opponent, board.Place(me, LOCATION_HAND)))
      .By(me)
      .Option(0)
      .Resolve();
  EXPECT_EQ(hand.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 1);
}

// Two banishments of one resolution are answered one by one, each from its own places: one that
// the watch does not answer, or one from elsewhere, takes nothing from the answer to the first.
TEST(IceBarrier, TheBanisherAnswersEachBanishmentOfAnEffectFromItsOwnPlaces) {
  for (bool mine_too : {false, true}) {
    Board board;
    board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
    Card held = board.Place(me, LOCATION_HAND);
    // In the first round the second card banished is the opponent's own, which the watch does not
    // answer; in the other it is mine, from the Graveyard.
    Card second =
        mine_too ? board.Place(me, LOCATION_GRAVE) : board.Place(opponent, LOCATION_GRAVE);
    Group hand = board.Fill(opponent, LOCATION_HAND, 2);
    Card their_grave = board.Place(opponent, LOCATION_GRAVE);
    Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Quick(monster, LOCATION_MZONE)
        .SetOperation([held, second](const Call&) {
          // Two separate Remove calls make two banishments within one resolution, unlike the
          // helper above, which banishes its group at once.
          Duel::Remove(held, POS_FACEUP, REASON_EFFECT);
          Duel::Remove(second, POS_FACEUP, REASON_EFFECT);
        })
        .Register();
    // Only the round with my Graveyard card brings up a choice from the opponent's Graveyard. The
    // hand is answered with one card in both rounds, so the later banishment neither cancels nor
    // repeats the first answer.
    if (mine_too) {
      board.Activate(monster).By(me).Option(0).Choose({their_grave}).Resolve();
    } else {
      board.Activate(monster).By(me).Option(0).Resolve();
    }
    EXPECT_EQ(hand.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 1)
        << mine_too;
    EXPECT_EQ(their_grave.IsLocation(LOCATION_REMOVED), mine_too);
  }
}

// A card that the same effect moves on after banishing it has forgotten by the end of that effect
// where it was banished from, and by what: the answer is still from the place it left.
TEST(IceBarrier, TheBanisherAnswersACardThatTheEffectMovedOnAfterBanishingIt) {
  Board board;
  board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
  Card held = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(monster, LOCATION_MZONE)
      .SetOperation([held](const Call&) {
        // The card is banished and then returned to the hand in the same resolution. An answer
        // worked out afterwards from the card's current state would miss it, so the place it left
        // has to be noted at the moment it is banished.
        Duel::Remove(held, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoHand(held, REASON_EFFECT);
      })
      .Register();
  // No choices are scripted: with one card in the opponent's hand there is nothing to pick
  // between.
  board.Activate(monster).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
}

TEST(IceBarrier, TheBanisherIgnoresSpellsAndTheOpponentsOwnCards) {
  Board board;
  board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
  // The hand is there to be hit by a wrong answer. It is counted once at the end, after both
  // banishments, and must still hold two cards.
  board.Fill(opponent, LOCATION_HAND, 2);
  Card held = board.Place(me, LOCATION_HAND);
  board.Banish(opponent, held).Resolve();
  // Here the effect is a monster's, as the watch requires, but the banished card belongs to the
  // opponent.
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Activate(Banishing(board, opponent, theirs)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
}

// The opponent's field and, under the rule that banishes from there, their Monster Zone in place
// of their Graveyard.
TEST(IceBarrier, TheBanisherAnswersTheFieldFromTheField) {
  Board board;
  board.Activate(board.Place(me, LOCATION_SZONE, kBanisher)).Resolve();
  Card mine = board.Place(me, LOCATION_MZONE);
  Card buried = board.Place(me, LOCATION_GRAVE);
  Card standing = board.Place(opponent, LOCATION_MZONE);
  Card their_grave = board.Place(opponent, LOCATION_GRAVE);
  board.Affect(opponent, kBanishFromFieldInstead);
  // My two cards leave from the field and from the Graveyard, so two picks follow. Under the rule
  // applied above, the Graveyard pick is made among the opponent's monsters too, and the monster
  // whose effect is resolving is one of them.
  Card monster = Banishing(board, opponent, Group(mine) + Group(buried));
  // The first monster picked is still offered for the second pick, so the picks are gathered
  // before anything is banished. Choosing a different monster each time sends both away.
  board.Activate(monster)
      .By(me)
      .Choose({standing})
      .Offering({standing, monster})
      .Choose({monster})
      .Resolve();
  EXPECT_TRUE(standing.IsLocation(LOCATION_REMOVED) && monster.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(their_grave.IsLocation(LOCATION_GRAVE));
}

TEST(IceBarrier, TheCallerSummonsAsManyOfDifferentNamesAsItTributed) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Group tributes = board.Fill(me, LOCATION_MZONE, 2, kIceBarrier);
  Card a = board.Place(me, LOCATION_DECK, kAttackLock), b = board.Place(me, LOCATION_DECK, kShield);
  // The Deck also holds a second card with the same name as a, and a Level 5 Ice Barrier monster.
  // Two Tributes call for two monsters with different names.
  board.Place(me, LOCATION_DECK, kAttackLock);
  board.Place(me, LOCATION_DECK, IceBarrier(5));
  board.Activate(spell).Choose(tributes).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  for (Card t : tributes) EXPECT_TRUE(t.IsLocation(LOCATION_GRAVE));
  // A new monster to Tribute, and the other kAttackLock still in the Deck, leave the second copy
  // short of nothing but its use for the turn.
  board.Place(me, LOCATION_MZONE, kIceBarrier);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCaller))) << "once per turn";
}

// Two monsters could be Tributed, but under the rule only one summon is possible, so one Tribute
// is paid. The field goes from 2 to 1 and back to 2.
TEST(IceBarrier, TheCallerSummonsOneUnderTheOneAtATimeRule) {
  Board board;
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Card first = board.Place(me, LOCATION_MZONE, kIceBarrier);
  board.Place(me, LOCATION_MZONE, kIceBarrier);
  Card a = board.Place(me, LOCATION_DECK, kAttackLock);
  board.Place(me, LOCATION_DECK, kShield);
  board.Activate(spell).Choose({first}).Choose({a}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

TEST(IceBarrier, TheCallerSummonsNothingWhenTooFewAreLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Group tributes = board.Fill(me, LOCATION_MZONE, 2, kIceBarrier);
  Card a = board.Place(me, LOCATION_DECK, kAttackLock), b = board.Place(me, LOCATION_DECK, kShield);
  // The Tributes are paid before b leaves the Deck. Two were Tributed and one monster is left to
  // summon, so the effect summons none rather than the one it could.
  board.Activate(spell)
      .Choose(tributes)
      .Meanwhile([&] { Duel::SendtoGrave(b, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_DECK));
  for (Card t : tributes) EXPECT_TRUE(t.IsLocation(LOCATION_GRAVE)) << "the Tributes stay paid";
}

TEST(IceBarrier, TheCallerReturnsAMonsterFromTheGraveyardOrFaceupBanishment) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Group tributes = board.Fill(me, LOCATION_MZONE, 1, kIceBarrier);
  board.Place(me, LOCATION_DECK, kAttackLock);
  board.Activate(spell).Choose(tributes).Resolve();
  ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // The calls that pass 0 ask for the effect used from the Graveyard, which is separate from
  // activating the card from the hand.
  EXPECT_FALSE(board.CanActivate(spell, 0)) << "not in the turn it was sent there";
  // Two turn ends lead back to my own turn, past the turn in which the Spell was sent to the
  // Graveyard.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card buried = tributes.GetFirst();
  // Of the cards set up here only this one may be offered beside the Tributed monster: the next is
  // banished face-down, and the one after it lies in the Graveyard but has no archetype.
  Card banished = board.Place(me, LOCATION_REMOVED, kIceBarrier);
  board.Place(me, LOCATION_REMOVED, kIceBarrier, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  board.Activate(spell, 0).Offering({buried, banished}).Choose({banished}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(banished, opponent)) << "it is not revealed";
  // The new copy has monsters it could return, so a missing target is not what stops it.
  Card copy = board.Place(me, LOCATION_GRAVE, kCaller);
  board.Place(me, LOCATION_GRAVE, kIceBarrier);
  EXPECT_FALSE(board.CanActivate(copy, 0)) << "once per turn by name";
}

// Played by the opponent from a full field, beside a full field of mine under the one-at-a-time
// rule: only its own player's zones and rule count, and both effects are declared for that player.
TEST(IceBarrier, TheCallerCountsItsOwnPlayersZonesAndDeclaresForThatPlayer) {
  Board board({.turn_player = opponent});
  // My side is made as unfavorable as possible. Counting my zones would leave no room, and
  // counting my rule would allow one summon; the two summons below succeed only if the opponent's
  // side is used.
  board.Fill(me, LOCATION_MZONE, 5);
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card spell = board.Place(opponent, LOCATION_HAND, kCaller);
  Group field = board.Fill(opponent, LOCATION_MZONE, 5, kIceBarrier);
  Card a = board.Place(opponent, LOCATION_DECK, kAttackLock);
  Card b = board.Place(opponent, LOCATION_DECK, kShield);
  // Tributing two of five monsters frees exactly the two zones that the summoned monsters then
  // fill.
  Group tributes = Group::FromCards({field[0], field[1]});
  // Inspect stands between the Tributes and the choice from the Deck, so it reads what was
  // declared at activation: two cards, as many as were Tributed.
  board.Activate(spell)
      .Choose(tributes)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, opponent, LOCATION_DECK); })
      .Choose({a, b})
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(a.IsControler(opponent) && b.IsControler(opponent));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card buried = tributes.GetFirst();
  // The declaration names the chosen card and its player, and both places the effect can take
  // from, although this card lies in the Graveyard.
  board.Activate(spell, 0)
      .Choose({buried})
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_TOHAND);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(Group::FromCards({buried})));
        EXPECT_EQ(info->player, opponent);
        EXPECT_EQ(info->places(), LOCATION_GRAVE | LOCATION_REMOVED);
      })
      .Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_HAND));
}

// The Revealer's Tuner is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(IceBarrier, TheRevealersSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card revealer = board.Place(opponent, LOCATION_MZONE, kRevealer);
  Card cost = board.Place(opponent, LOCATION_HAND);
  board.Place(opponent, LOCATION_DECK, IceBarrier(2, TYPE_EFFECT | TYPE_TUNER));
  // Inspect looks after the discard and before the Tuner is picked. A declaration made for the
  // activating player would name the opponent and fail the check. Which Tuner is taken does not
  // matter here, hence ChooseAny.
  board.Activate(revealer)
      .Choose({cost})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
