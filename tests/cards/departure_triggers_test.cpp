/*
 * Plays short scripted duels to check what eleven cards do, above all when they are destroyed,
 * banished, tributed or otherwise moved. A test places cards on a Board, starts an action such as
 * Destroy, Attack or a custom Do, chains the expected offers and answers onto the result, and
 * calls Resolve to run it. It then reads the outcome from card locations, card values and life
 * totals. The Duel calls name no board, and no test goes back to an earlier Board once it has made
 * another. Several tests run many steps on one Board, so later numbers build on earlier ones.
 */
#include "board.h"

namespace {

constexpr Passcode kTwin = 10028593;
constexpr Passcode kClimber = 13014905;
constexpr Passcode kSeer = 15935204;
constexpr Passcode kOffering = 16268841;
constexpr Passcode kMiller = 16751086;
constexpr Passcode kDiver = 19801646;
constexpr Passcode kTide = 20358953;
constexpr Passcode kSnare = 21908319;
constexpr Passcode kKeeper = 24419823;
constexpr Passcode kWarden = 24731391;
constexpr Passcode kExile = 30042158;

// Six ways of leaving run on a fresh Board each. The face-down case takes the same Destroy branch
// as kDestroyed and differs only in the position the card is placed in, so a different result can
// come only from that.
TEST(DepartureTriggers, TheTwinCallsACopyWhenItLeavesFaceUpButNotForTheDeck) {
  enum How { kDestroyed, kBanished, kTributed, kBounced, kShuffled, kFacedown };
  for (How how : {kDestroyed, kBanished, kTributed, kBounced, kShuffled, kFacedown}) {
    SCOPED_TRACE(how);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kTwin,
                         {.position = how == kFacedown ? POS_FACEDOWN_DEFENSE : POS_NONE});
    Card copy = board.Place(me, LOCATION_DECK, kTwin);
    // If this monster were called instead of the copy, the copy would still be in the Deck and the
    // check at the end of the loop would fail.
    board.Place(me, LOCATION_DECK, {.level = 3});
    board
        .Do(opponent,
            [&](const Call&) {
              if (how == kBanished) {
                Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
              } else if (how == kTributed) {
                Duel::Release(c, REASON_EFFECT);
              } else if (how == kBounced) {
                Duel::SendtoHand(c, REASON_EFFECT);
              } else if (how == kShuffled) {
                Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
              } else {
                Duel::Destroy(c, REASON_EFFECT);
              }
            })
        .Resolve();
    // True for destroyed, banished, tributed and bounced. For shuffled and face-down it is false,
    // and the copy must still be in the Deck.
    bool summons = how != kShuffled && how != kFacedown;
    EXPECT_EQ(copy.IsLocation(LOCATION_MZONE), summons);
  }
}

TEST(DepartureTriggers, TheClimberComesFromTheHandOncePerTurnUnlessDrawn) {
  Board board;
  // The other two copies enter the Deck only after this draw has resolved, so the single card
  // drawn cannot be one of them.
  Card drawn = board.Place(me, LOCATION_DECK, kClimber, {.sequence = 0});
  board.Do(me, [](const Call&) { Duel::Draw(me, 1, REASON_EFFECT); })
      .NeverOffering(drawn)
      .Resolve();
  Card first = board.Place(me, LOCATION_DECK, kClimber),
       second = board.Place(me, LOCATION_DECK, kClimber);
  // Declining does not spend the turn's use: the second copy, added in the same turn, is still
  // offered and summons itself.
  board.SendToHand(me, first).Decline(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  board.SendToHand(me, second).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  board.SendToHand(me, drawn).NeverOffering(drawn).Resolve();
  // Taken back to the hand before it resolves, it stays there.
  Board other;
  Card c = other.Place(me, LOCATION_DECK, kClimber);
  // Meanwhile acts after the trigger has been taken and before it resolves. The card is then in
  // the Graveyard, and the summon does not fetch it from there.
  other.SendToHand(me, c)
      .Trigger(c)
      .Meanwhile([&] { Duel::SendtoGrave(c, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

// All sends happen in one turn, so the uses add up. Cards 0, 1 and 3 spend the three uses, card 2
// is declined, and card 4 finds none left.
TEST(DepartureTriggers, TheClimberStepsItsLevelThreeTimesATurnForMonstersInItsOwnersGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kClimber);
  Group mine = board.Fill(me, LOCATION_HAND, 5);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  auto send = [&](Card card) { return board.SendToGrave(me, card); };
  send(theirs).NeverOffering(c).Resolve();
  send(spell).NeverOffering(c).Resolve();
  // String 3 is the choice that lowers the Level and string 2 the one that raises it, one step
  // each time: the checks read 3, then 4, then 5.
  send(mine.GetFirst()).Trigger(c).Option(aux::Stringid(kClimber, 3)).Resolve();
  EXPECT_EQ(c.GetLevel(), 3);
  send(mine[1]).Trigger(c).Option(aux::Stringid(kClimber, 2)).Resolve();
  EXPECT_EQ(c.GetLevel(), 4);
  // A declined offer costs nothing; the next send is still offered and takes the Level from 4 to
  // 5.
  send(mine[2]).Decline(c).Resolve();
  send(mine[3]).Trigger(c).Option(aux::Stringid(kClimber, 2)).Resolve();
  EXPECT_EQ(c.GetLevel(), 5);
  send(mine[4]).NeverOffering(c).Resolve();
  // At Level 1 only the raise is on offer.
  Board low;
  Card one = low.Place(me, LOCATION_MZONE, kClimber);
  low.Affect(one, EFFECT_CHANGE_LEVEL, 1);
  Card fodder = low.Place(me, LOCATION_HAND);
  // No Option is scripted because there is nothing to choose between; the Level goes from 1 to 2.
  low.SendToGrave(me, fodder).Trigger(one).Resolve();
  EXPECT_EQ(one.GetLevel(), 2);
}

// The effect is optional, and it answers to battles fought by another Psychic monster, on either
// player's turn. The Seer's own battle and a destroyed Token script no answer.
TEST(DepartureTriggers, ThePsychicSeerSendsTheFallenFoeToTheTopOfTheDeck) {
  enum Case { kMineAttacks, kTheyAttack, kSeerFights, kToken, kRefused };
  for (Case how : {kMineAttacks, kTheyAttack, kSeerFights, kToken, kRefused}) {
    SCOPED_TRACE(how);
    // The foe can declare an attack only in its own controller's turn, so that case starts with
    // the opponent as turn player.
    Board board({.turn_player = how == kTheyAttack ? opponent : me});
    Card seer = board.Place(me, LOCATION_MZONE, kSeer);
    // With 2000 against 500 the foe loses whichever of the two attacks, so the same monster falls
    // in every case that uses the psychic.
    Card psychic = board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .attack = 2000});
    Card foe = board.Place(
        opponent, LOCATION_MZONE,
        {.type = how == kToken ? TYPE_MONSTER | TYPE_TOKEN : TYPE_MONSTER, .attack = 500});
    if (how == kSeerFights) {
      board.Attack(seer, foe).Resolve();
      EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
    } else if (how == kToken) {
      board.Attack(psychic, foe).Resolve();
    } else if (how == kTheyAttack) {
      // The opponent makes this attack, so By switches the script to the Seer's controller before
      // the Yes.
      board.Attack(foe, psychic).By(me).Yes().Resolve();
    } else {
      Play play = board.Attack(psychic, foe);
      if (how == kRefused) {
        // Refusing leaves the foe where the battle put it, which shows that the move to the Deck
        // comes from the effect alone.
        play.No().Resolve();
        EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
      } else {
        play.Yes().Resolve();
      }
    }
    if (how == kMineAttacks || how == kTheyAttack) {
      // Looking at just the top card checks the position as well as the Deck: a foe shuffled in or
      // put at the bottom would not reliably be found here.
      EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), foe);
    }
  }
}

TEST(DepartureTriggers, ThePsychicSeerBurnsItsControllerOnlyWhenNotDestroyedByBattle) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kSeer);
  // The opponent destroys the Seer, yet the 1700 is taken from me, its controller, and not from
  // the destroyer.
  board.Destroy(opponent, c).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1700);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  Card again = board.Place(opponent, LOCATION_MZONE, kSeer);
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), again).Resolve();
  // The attacker's 3000 less the Seer's 1700 gives 1300. Had the burn been added, the total would
  // be 5000.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1300);  // the battle damage alone
}

// Under rules where a card's own trigger follows it, the seer that the opponent controlled is
// banished from its owner's Graveyard before its trigger's window: it then last lay with its
// owner, but the player who controlled it when it was destroyed is the one who is burnt.
TEST(DepartureTriggers, TheSeerThatMovedOnStillBurnsThePlayerWhoControlledIt) {
  Board board({.mode = DUEL_MODE_MR4});
  Card seer = board.Place(opponent, LOCATION_MZONE, kSeer, {.owner = me});
  board
      .Do(me,
          [seer](const Call&) {
            // Both moves belong to one operation, so no trigger can be taken between the
            // destruction and the banishment.
            Duel::Destroy(seer, REASON_EFFECT);
            Duel::Remove(seer, POS_FACEUP, REASON_EFFECT);
          })
      .Resolve();
  // Without this the life totals could pass for a Seer that was simply destroyed, and the case
  // would prove nothing about one that moved on.
  ASSERT_TRUE(seer.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1700);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(DepartureTriggers, TheOfferingHealsOnlyWhenTributedForASummon) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kOffering);
  // A Level 5 monster needs one Tribute, and the Offering pays it: 8000 becomes 10000.
  board.Summon(board.Place(me, LOCATION_HAND, {.level = 5})).Choose({c}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 10000);
  Card set = board.Place(me, LOCATION_MZONE, kOffering);
  // Two turn ends bring play back to me with a new Normal Summon or Set, since the summon above
  // used up this turn's.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // A Tribute Set counts like a Tribute Summon, so the total rises by another 2000 to 12000.
  board.Set(board.Place(me, LOCATION_HAND, {.level = 6})).Choose({set}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 12000);
  Card released = board.Place(me, LOCATION_MZONE, kOffering);
  // This Tribute is not made for a summon, so the total must stay at 12000.
  board.Tribute(me, released).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 12000);
}

// Runs from both seats. The Miller goes to its owner's Graveyard, so the three cards counted in
// the other player's are just those sent from the Deck. The test places no Deck cards and relies
// on the Board for them.
TEST(DepartureTriggers, TheMillerSendsTheTopThreeOfTheOpponentsDeck) {
  for (Player owner : {me, opponent}) {
    Board board;
    board.Destroy(owner.Opponent(), board.Place(owner, LOCATION_MZONE, kMiller)).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(owner.Opponent(), LOCATION_GRAVE), 3);
  }
}

TEST(DepartureTriggers, TheDiverSearchesWhenTheOpponentOrABattleTakesItFaceUp) {
  enum How { kTheirEffect, kBattle, kMyEffect, kFacedown };
  // The face-down case is removed by the opponent's effect, exactly like the first one, so only
  // its position can account for the missing offer.
  for (auto [how, offered] :
       {std::pair(kTheirEffect, true), {kBattle, true}, {kMyEffect, false}, {kFacedown, false}}) {
    SCOPED_TRACE(how);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kDiver,
                         {.position = how == kFacedown ? POS_FACEDOWN_DEFENSE : POS_NONE});
    // Face-up on the field the Diver answers to this code in place of its own. The face-down case
    // is left out of the check.
    EXPECT_TRUE(how == kFacedown || c.IsCode(3643300));
    // Only this card meets both conditions. Each of the next two misses by one: a WATER monster of
    // Level 6 and a FIRE monster of Level 7.
    Card wanted = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 7});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 6});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .level = 7});
    // In the battle case the Diver attacks into 3000 and is destroyed, which sends it to the
    // Graveyard; the other cases banish it.
    Play play = how == kBattle
                    ? board.Attack(c, board.Place(opponent, LOCATION_MZONE, {.attack = 3000}))
                    : board.Do(how == kMyEffect ? me : opponent,
                               [&](const Call&) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); });
    if (!offered) {
      play.NeverOffering(c).Resolve();
      continue;
    }
    play.By(me).Trigger(c).Offering({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(wanted, opponent));
    // The battle case ends in the Graveyard, where the replaced code still holds.
    EXPECT_EQ(c.IsCode(3643300), c.IsLocation(LOCATION_GRAVE));  // banished, it has its own name
  }
}

TEST(DepartureTriggers, UnderTheSeaTheDiverShrugsOffOtherMonstersEffectsOnly) {
  // Each false row changes one condition of the true one: a Spell's effect instead of a monster's,
  // or no Umi on the field. The type goes to Do as the kind of card whose effect destroys the
  // Diver.
  for (auto [umi, type, stays] : {std::tuple(true, TYPE_MONSTER, true),
                                  {true, TYPE_SPELL, false},
                                  {false, TYPE_MONSTER, false}}) {
    Board board;
    if (umi) board.Place(me, LOCATION_FZONE, CARD_UMI);
    Card c = board.Place(me, LOCATION_MZONE, kDiver);
    board
        .Do(
            opponent, [&](const Call&) { Duel::Destroy(c, REASON_EFFECT); }, type)
        .Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), stays);
  }
}

TEST(DepartureTriggers, TheTideCallsUpToTwoWatersWhenTheOpponentDestroysIt) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kTide);
    // This effect allows only one Special Summon at a time, so in that round one monster is picked
    // instead of two.
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Group waters = board.Fill(me, LOCATION_DECK, 3, {.attribute = ATTRIBUTE_WATER, .level = 4});
    Card high = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 5});
    Card fire = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .level = 4});
    Group picked =
        one_at_a_time ? Group(waters.GetFirst()) : Group(std::vector<Card>{waters[0], waters[1]});
    board.Destroy(opponent, c)
        .By(me)
        .Trigger(c)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, me, LOCATION_DECK); })
        .Choose(picked)
        .Resolve();
    // The Tide has left the zone by now, so the count is just the monsters it called, one or two.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), picked.size());
    EXPECT_TRUE(high.IsLocation(LOCATION_DECK) && fire.IsLocation(LOCATION_DECK));
  }
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTide);
  // A fitting monster waits in the Deck, so the missing offers below are due to how the Tide left:
  // destroyed by its own controller, or returned to the hand without being destroyed.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 4});
  board.Destroy(me, c).NeverOffering(c).Resolve();
  Card bounced = board.Place(me, LOCATION_MZONE, kTide);
  board.SendToHand(opponent, bounced).NeverOffering(bounced).Resolve();
  // Still offered when more happened after it was destroyed.
  Card late = board.Place(me, LOCATION_MZONE, kTide), after = board.Place(me, LOCATION_HAND);
  Card water = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 3});
  // The Level 4 monster placed earlier is still in the Deck, so two could be called; choosing one
  // shows that fewer than two is allowed.
  board.DestroyAmidEffect(opponent, late, after).By(me).Trigger(late).Choose({water}).Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE));
}

// Under rules where its trigger follows it, the tide that the destroying effect went on to banish
// from the Graveyard is judged as it was destroyed, and still calls.
TEST(DepartureTriggers, TheTideThatMovedOnStillCalls) {
  Board board({.mode = DUEL_MODE_MR4});
  Card tide = board.Place(me, LOCATION_MZONE, kTide);
  Card water = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 4});
  board
      .Do(opponent,
          [tide](const Call&) {
            Duel::Destroy(tide, REASON_EFFECT);
            Duel::Remove(tide, POS_FACEUP, REASON_EFFECT);
          })
      .By(me)
      .Trigger(tide)
      .Resolve();
  // Confirms that the banishment took place; otherwise this would be the plain destruction covered
  // by the test above.
  ASSERT_TRUE(tide.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE));
}

TEST(DepartureTriggers, TheSnareBurnsWhoeverDestroysItWhileSet) {
  // The 1000 damage follows the destroyer, even when that is the Snare's own controller. The
  // face-up row leaves the destroyer at 8000.
  for (auto [by, set] : {std::pair(opponent, true), {me, true}, {opponent, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_SZONE, kSnare, {.position = set ? POS_FACEDOWN : POS_FACEUP});
    board.Destroy(by, c).Resolve();
    EXPECT_EQ(Duel::GetLP(by), set ? 7000 : 8000);
  }
  // Destroyed by the rules, as an Equip card whose monster left, it was destroyed by nobody.
  Board board;
  Card c = board.Place(me, LOCATION_SZONE, kSnare, {.position = POS_FACEDOWN});
  board.Do(opponent, [&](const Call&) { Duel::Destroy(c, REASON_RULE); }).Resolve();
  // Shows that the Snare really was destroyed, so the unchanged life totals are not the result of
  // nothing having happened.
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(DepartureTriggers, TheKeeperRecoversAFieldSpellOnlyWhenItsLeavingWasTheLastThing) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kKeeper);
  Card field = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD});
  // Neither this Spell, which is not a Field Spell, nor the one in the opponent's Graveyard may be
  // among the cards offered.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.SendToHand(opponent, c).By(me).Trigger(c).Offering({field}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(field, opponent));
  Card late = board.Place(me, LOCATION_MZONE, kKeeper), after = board.Place(me, LOCATION_HAND);
  // The first Field Spell is in the hand by now. With this one in the Graveyard there is something
  // to recover, so the missing offer comes from the later event in the same effect. The Tide is
  // still offered in that situation.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.DestroyAmidEffect(opponent, late, after).NeverOffering(late).Resolve();
  // Here the Keeper's leaving is the last event, but no Field Spell lies in the Graveyard, so
  // there is nothing to offer.
  Board empty;
  Card alone = empty.Place(me, LOCATION_MZONE, kKeeper);
  empty.Destroy(opponent, alone).NeverOffering(alone).Resolve();
}

// Damage taken runs through one total: 1001 halves to 500, rounded down; 1 halves to 0; and 1000
// of battle damage halves to 500. The life total therefore goes from 8000 to 7500, stays there,
// and ends at 7000.
TEST(DepartureTriggers, TheWardenHalvesTheDamageItsControllerTakes) {
  Board board;
  board.Place(me, LOCATION_MZONE, kWarden);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1001, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 500);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1, REASON_EFFECT); }).Resolve();
  // Damage to the opponent is not halved: the full 1000 is taken.
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 500);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board
      .Attack(board.Place(me, LOCATION_MZONE, {.attack = 500}),
              board.Place(opponent, LOCATION_MZONE, {.attack = 1500}))
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1000);
}

TEST(DepartureTriggers, WithALinkMonsterTheWardenDrawsTheAttacksAndShieldsTheOthers) {
  for (bool link : {false, true}) {
    Board board({.turn_player = opponent});
    Card warden = board.Place(me, LOCATION_MZONE, kWarden);
    Card other =
        board.Place(me, LOCATION_MZONE, {.type = link ? TYPE_LINK : TYPE_EFFECT, .level = 1});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // With the Link Monster beside it the Warden is the one target left; without it both monsters
    // can be attacked.
    EXPECT_EQ(attacker.GetAttackableTarget().monsters.size(), link ? 1 : 2);
    // The first two flags ask whether the opponent's effect can target the other monster and the
    // Warden; the last asks whether my own effect can target the other monster. They start false
    // and are set inside the operations, so the check that theirs and own are true also proves
    // that both operations ran.
    bool mine = false, theirs = false, own = false;
    board
        .Do(opponent,
            [&](const Call& call) {
              mine = other.IsCanBeEffectTarget(call.e);
              theirs = warden.IsCanBeEffectTarget(call.e);
            })
        .Resolve();
    board.Do(me, [&](const Call& call) { own = other.IsCanBeEffectTarget(call.e); }).Resolve();
    EXPECT_EQ(mine, !link);
    EXPECT_TRUE(theirs && own);
  }
}

// The Warden reads 2500 outside battle. Against the Link Monster's 3000 it survives and deals 500,
// so it fought with 3500. Against the other monster it stays at 2500, loses, and the opponent
// takes nothing.
TEST(DepartureTriggers, TheWardenGainsAttackOnlyWhileBattlingALinkMonster) {
  for (bool link : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kWarden);
    Card foe = board.Place(opponent, LOCATION_MZONE,
                           {.type = link ? TYPE_LINK : TYPE_EFFECT, .level = 2, .attack = 3000});
    EXPECT_EQ(c.GetAttack(), 2500);
    board.Attack(c, foe).Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), link);
    EXPECT_EQ(Duel::GetLP(opponent), link ? 7500 : 8000);
  }
}

TEST(DepartureTriggers, TheWardenSearchesACyberseWhenTheOpponentsEffectDestroysIt) {
  // The third row is the first with the seats swapped: what matters is that the destroyer is the
  // Warden's opponent, not which player that is.
  for (auto [by, owner, offered] :
       {std::tuple(opponent, me, true), {me, me, false}, {me, opponent, true}}) {
    Board board({.turn_player = owner});
    Card c = board.Place(owner, LOCATION_MZONE, kWarden);
    Card wanted = board.Place(owner, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE});
    board.Place(owner, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Place(owner, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_MACHINE});
    Play play = board.Destroy(by, c);
    if (!offered) {
      play.NeverOffering(c).Resolve();
      continue;
    }
    play.By(owner).Trigger(c).Offering({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
}

// The search asks nothing of the Warden once its link is made: banished from the Graveyard while
// the link waits, it still searches; two destroyed together search one each.
TEST(DepartureTriggers, TheWardenSearchesWhateverBefallsItAfterItsDestruction) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kWarden);
    Card wanted = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE});
    board.Destroy(opponent, c)
        .By(me)
        .Trigger(c)
        .Meanwhile([&] { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kWarden);
  Card second = board.Place(me, LOCATION_MZONE, kWarden);
  // Exactly two monsters fit, one for each link. Once the first search has taken one, the second
  // must take the other, so a final count of 2 means that both searches worked.
  Group wanted = board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_EFFECT, .race = RACE_CYBERSE});
  board.Destroy(opponent, Group::FromCards({first, second}))
      .By(me)
      .Trigger(first)
      .Trigger(second)
      .ChooseAny()
      .ChooseAny()
      .Resolve();
  EXPECT_EQ(wanted.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); }), 2);
}

TEST(DepartureTriggers, TheWardenSearchesWhenDestroyedInTheDamageStep) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kWarden);
  Card wanted = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE});
  // The Warden wins this battle easily, so its destruction can come only from the trap.
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The Damage Step flag is what lets the trap be activated there; without it the response could
  // not be made and the Warden would survive.
  Activation(trap)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([c](const Call&) { Duel::Destroy(c, REASON_EFFECT); })
      .Register();
  board.Attack(c, foe).RespondWhen(Duel::IsDamageStep, trap).By(me).Trigger(c).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(DepartureTriggers, TheSearchesAreOfferedAfterTheirDestructionWasFollowed) {
  for (Passcode code : {kDiver, kWarden}) {
    SCOPED_TRACE(code);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, code);
    // One card that fits both searches, WATER and Level 7 for the Diver and Cyberse for the
    // Warden, lets the same body serve both codes.
    Card wanted = board.Place(
        me, LOCATION_DECK,
        {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WATER, .race = RACE_CYBERSE, .level = 7});
    Card after = board.Place(me, LOCATION_HAND);
    board.DestroyAmidEffect(opponent, c, after).By(me).Trigger(c).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
}

TEST(DepartureTriggers, TheExileDrawsForADiscardWhenBanished) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kExile);
  Card discarded = board.Place(me, LOCATION_HAND);
  board.Banish(opponent, c).By(me).Trigger(c).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  // The only card placed in the hand has been discarded, so the one counted here is the card
  // drawn; without the draw the count would be 0.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  Card again = board.Place(me, LOCATION_GRAVE, kExile);
  // Declining is possible only because the offer is made, so being banished from the Graveyard by
  // its own controller counts as well.
  board.Banish(me, again).Decline(again).Resolve();
  board
      .Do(me,
          [](const Call&) {
            // Empties the hand so that the last Exile has nothing to discard, and for that reason
            // it must not be offered.
            Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_HAND), REASON_EFFECT);
          })
      .Resolve();
  Card empty = board.Place(me, LOCATION_MZONE, kExile);
  board.Banish(me, empty).NeverOffering(empty).Resolve();
}

}  // namespace
